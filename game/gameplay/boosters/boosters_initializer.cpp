/*
 * Pairs HUD buttons with booster models and keeps the resulting controllers alive for as long as
 * it lives itself. `Initialize` is meant to run once, as another call would add a second
 * controller to each button.
 */
#include "game/gameplay/boosters/boosters_initializer.hpp"

namespace boosters {

BoostersInitializer::BoostersInitializer(hud::GameplayHudView& hudView, IBoosterModelPool& modelPool,
                                         BoosterController::Factory& controllerFactory)
    : _hudView(hudView), _modelPool(modelPool), _controllerFactory(controllerFactory) {}

void BoostersInitializer::Initialize() {
    for (hud::BoosterView* view : _hudView.BoosterViews())
        _controllers.push_back(_controllerFactory.Create(*view, _modelPool.GetBoosterModel(view->Type())));
}

}  // namespace boosters
