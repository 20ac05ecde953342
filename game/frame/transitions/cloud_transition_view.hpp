#pragma once
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/animator.hpp"

namespace transitions {

// The cloud cover. Activating it starts the covering animation (clouds drift in
// over a sky), which ends with FadeOutFinished; the "FadeOut" trigger starts the
// uncovering animation, which ends with FadeInFinished. Its animator runs on
// unscaled time: the first switch, from the welcome screen, happens while the game
// is still paused.
class CloudTransitionView final : public engine::scene::Component {
public:
    static inline const std::string ExitHash{"FadeOut"};
    static constexpr float KCoverTime = 0.7f;
    static constexpr float KUncoverTime = 0.7f;

    // Root "CloudTransitionView" with "sky" and clouds "cloud0" ... from "cloud/puff".
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    engine::rx::Observable<engine::rx::Unit> OnFadeOutCallback() const { return _fadeOutFinished.AsObservable(); }
    engine::rx::Observable<engine::rx::Unit> OnFadeInCallback() const { return _fadeInFinished.AsObservable(); }

    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    bool Visible() const { return GetNode().ActiveSelf(); }
    void TriggerExit();

    // Called by the animation's end events.
    void FadeOutFinished() { _fadeOutFinished.OnNext({}); }
    void FadeInFinished() { _fadeInFinished.OnNext({}); }

    engine::ui::Animator* GetAnimator() const { return _animator.lock().get(); }

    void OnEnable() override;
    void OnDestroy() override;

private:
    std::weak_ptr<engine::ui::Animator> _animator;
    engine::rx::Disposable _events;
    engine::rx::Subject<engine::rx::Unit> _fadeOutFinished;
    engine::rx::Subject<engine::rx::Unit> _fadeInFinished;
};

}  // namespace transitions
