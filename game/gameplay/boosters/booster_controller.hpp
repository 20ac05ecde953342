#pragma once
// One booster button: shows the stock, hides while the booster is locked, rises
// with its arrow while the booster's tutorial asks for it, and on a tap (only while
// the board takes input) selects or deselects the booster, or at stock 0 asks for
// the buy popup. While the booster's tutorial is in progress the button is its
// screen, registered as its presenter (Organize's shop step is the shop's), as long
// as the player can take the booster: one in stock, or coins for the buy popup's
// price. A player short of coins for Organize plays on with the arrow still shown,
// and the tutorial holds the board again once the coins suffice.
// Everything is wired at construction and ends with `disposer`.
#include "engine/di/factory.hpp"
#include "engine/rx/message_broker.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/resources/i_resources_service.hpp"
#include "game/gameplay/boosters/i_booster_config.hpp"
#include "game/gameplay/boosters/i_booster_model.hpp"
#include "game/gameplay/hud/booster_view.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"

namespace boosters {

class BoosterController final {
public:
    using Factory = engine::di::Factory<BoosterController, hud::BoosterView&, IBoosterModel&>;

    BoosterController(hud::BoosterView& view, IBoosterModel& model,
                      const engine::rx::IReadOnlyReactiveProperty<bool>& elementInteractionAllowed,
                      tutorial::ITutorialModel& tutorialModel, const IBoosterConfig& boosterConfig,
                      const resources::IResourcesService& resourcesService, audio::IAudioService& audioService,
                      engine::rx::MessageBroker& messageBroker, lifetime::IDisposer& disposer);
    BoosterController(const BoosterController&) = delete;
    BoosterController& operator=(const BoosterController&) = delete;

    BoosterType Type() const { return _model.Type(); }

private:
    void OnBoosterClicked();

    IBoosterModel& _model;
    const engine::rx::IReadOnlyReactiveProperty<bool>& _elementInteractionAllowed;
    audio::IAudioService& _audioService;
    engine::rx::MessageBroker& _messageBroker;
};

}  // namespace boosters
