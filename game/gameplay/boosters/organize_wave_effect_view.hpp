#pragma once
// The Organize booster's wave, a canvas root "OrganizeWaveEffectView" above the
// board and below the HUD: a crest of water "wave" that sweeps up the screen each
// time the view is shown. The end of its animation is announced on
// AnimationFinishedCallback.
#include <memory>

#include "engine/assets/art_kit.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/animator.hpp"

namespace boosters {

class OrganizeWaveEffectView final : public engine::scene::Component {
public:
    static constexpr int KSortingOrder = 5;
    static constexpr float KWaveTime = 1.6f;

    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    explicit OrganizeWaveEffectView(engine::ui::Animator& animator) : _animator(animator) {}

    engine::scene::Canvas* Canvas() const { return GetNode().GetComponent<engine::scene::Canvas>(); }
    // Showing starts the sweep from its beginning.
    void SetVisible(bool visible);
    bool Visible() const { return GetNode().ActiveSelf(); }
    // The animation's end event.
    void OnAnimationFinished() { _animationFinished.OnNext({}); }
    engine::rx::Observable<engine::rx::Unit> AnimationFinishedCallback() const {
        return _animationFinished.AsObservable();
    }

    void OnDestroy() override;

private:
    engine::ui::Animator& _animator;
    engine::rx::Subject<engine::rx::Unit> _animationFinished;
    engine::rx::Disposable _animatorEvents;

};

}  // namespace boosters
