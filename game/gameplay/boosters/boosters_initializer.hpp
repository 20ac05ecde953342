#pragma once
#include <memory>
#include <vector>

#include "engine/di/initializable.hpp"
#include "game/gameplay/boosters/booster_controller.hpp"
#include "game/gameplay/boosters/i_booster_model_pool.hpp"
#include "game/gameplay/hud/gameplay_hud_view.hpp"

namespace boosters {

// At scene start, wires each booster button of the HUD, in the HUD's order, to the
// model of its type.
class BoostersInitializer final : public engine::di::IInitializable {
public:
    BoostersInitializer(hud::GameplayHudView& hudView, IBoosterModelPool& modelPool,
                        BoosterController::Factory& controllerFactory);

    void Initialize() override;

private:
    hud::GameplayHudView& _hudView;
    IBoosterModelPool& _modelPool;
    BoosterController::Factory& _controllerFactory;
    std::vector<std::shared_ptr<BoosterController>> _controllers;
};

}  // namespace boosters
