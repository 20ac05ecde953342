#pragma once
// Leads the connect tutorial of the first board: the mascot enters with the text of
// each step and the finger draws the chain to make, hidden while the player draws
// one. The horizontal step's chain shrinks the bubble; the diagonal step brings it
// back a second later with its own text; the finish says a last word and the
// mascot leaves. Only the steps of the running scene are shown: the finish plays
// only when the tutorial ran here. The chain subscription and the wait before the
// bubble comes back share one slot that every step empties first, so a step that
// follows quickly never finds the previous one's finger coming back.
#include <functional>
#include <memory>

#include "engine/di/initializable.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/lifetime/alive_token.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/tweens/i_animation_disposable.hpp"
#include "game/gameplay/selection/i_element_selection_model.hpp"
#include "game/gameplay/tutorial/i_tutorial_config.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"
#include "game/gameplay/tutorial_presenters/connect_tutorial_view.hpp"

namespace tutorial_presenters {

class ConnectTutorialController final : public engine::di::IInitializable {
public:
    using ViewBuilder = std::function<std::shared_ptr<ConnectTutorialView>()>;

    static constexpr double KBubbleBackDelay = 1;
    static constexpr double KFinishPause = 1;
    static constexpr double KFinishReadTime = 1.5;
    static constexpr double KLeaveTime = 0.5;

    ConnectTutorialController(ViewBuilder buildView, tutorial::ITutorialModel& tutorialModel,
                              const tutorial::ITutorialConfig& tutorialConfig,
                              const selection::IElementSelectionModel& elementSelectionModel,
                              engine::tween::TweenManager& tweens, lifetime::IDisposer& disposer);

    void Initialize() override;

private:
    void HandleTutorial(tutorial::ConnectTutorialType type);
    void Show();
    void Hide();
    // The finger follows the chain: shown while none is drawn.
    void FollowChain(bool diagonal);
    void Animate(const engine::tween::Sequence& sequence);
    engine::tween::Sequence FinishSequence();
    bool ViewLive() const;

    ViewBuilder _buildView;
    tutorial::ITutorialModel& _tutorialModel;
    const tutorial::ITutorialConfig& _tutorialConfig;
    const selection::IElementSelectionModel& _elementSelectionModel;
    engine::tween::TweenManager& _tweens;
    lifetime::IDisposer& _disposer;
    std::shared_ptr<ConnectTutorialView> _view;
    std::shared_ptr<engine::rx::SerialDisposable> _chainSlot = std::make_shared<engine::rx::SerialDisposable>();
    tweens::TweenDisposablePtr _animation;
    lifetime::AliveToken _alive;
};

}  // namespace tutorial_presenters
