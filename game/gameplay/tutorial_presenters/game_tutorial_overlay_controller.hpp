#pragma once
// Shows the mascot overlay with the text of whichever feature tutorial runs on the
// gameplay screen (the Organize, Evolve and Combine boosters, upgrades, wallpapers,
// the slot machine, quests) and hides it when the player does what it asks: selects
// the booster, or finishes the tutorial. The tutorials are looked at when the scene
// starts, in that order, so with several running the last one's text shows.
#include <functional>
#include <memory>
#include <string>

#include "engine/di/initializable.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/tweens/i_animation_disposable.hpp"
#include "game/gameplay/boosters/i_booster_selection_model.hpp"
#include "game/gameplay/core/i_upgrade_model.hpp"
#include "game/gameplay/tutorial/i_tutorial_config.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"
#include "game/gameplay/tutorial_presenters/game_tutorial_overlay_view.hpp"

namespace tutorial_presenters {

struct OverlayServices {
    tutorial::ITutorialModel& tutorialModel;
    boosters::IBoosterSelectionModel& boosterSelectionModel;
    const tutorial::ITutorialConfig& tutorialConfig;
    upgrades::IUpgradeModel& upgradeModel;
    // The slot machine's screen is shown; its reels turn.
    const engine::rx::IReadOnlyReactiveProperty<bool>& isInSlotScreen;
    const engine::rx::IReadOnlyReactiveProperty<bool>& isSpinning;
    engine::tween::TweenManager& tweens;
};

class GameTutorialOverlayController final : public engine::di::IInitializable {
public:
    using ViewBuilder = std::function<std::shared_ptr<GameTutorialOverlayView>()>;

    GameTutorialOverlayController(ViewBuilder buildView, OverlayServices services, lifetime::IDisposer& disposer);

    void Initialize() override;

private:
    void HandleBoosterTutorial(tutorial::TutorialProgressType progress, boosters::BoosterType boosterType);
    void HandleTutorial(const tutorial::ITutorialModel::Progress& feature, const std::string& tutorialText);
    void HandleSlotsTutorial(tutorial::TutorialProgressType progress);
    // The overlay with `text`, put up for `feature`'s tutorial.
    void Show(const std::string& text, const tutorial::ITutorialModel::Progress& feature);
    void Hide();
    // A finished tutorial takes down only the overlay it put up: the upgrade tutorial,
    // looked at on every scene start, finds itself finished long before a booster's
    // tutorial that runs now.
    void HideFor(const tutorial::ITutorialModel::Progress& feature);
    bool ViewLive() const;

    ViewBuilder _buildView;
    OverlayServices _services;
    lifetime::IDisposer& _disposer;
    std::shared_ptr<GameTutorialOverlayView> _view;
    // The booster's and the slot machine's one-time waits.
    std::shared_ptr<engine::rx::SerialDisposable> _waitSlot = std::make_shared<engine::rx::SerialDisposable>();
    tweens::TweenDisposablePtr _animation;
    const tutorial::ITutorialModel::Progress* _shownFor = nullptr;
};

}  // namespace tutorial_presenters
