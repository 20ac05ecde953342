/*
 * Each tween here works through a getter and a setter that lock a weak node handle on every call,
 * so neither keeps the node alive.
 */
#include "game/frame/tweens/scale_tweens.hpp"

#include "engine/gfx/math.hpp"

namespace tweens {

using engine::gfx::Vec3;

engine::tween::Tween PunchLocalScale(engine::tween::TweenManager& tweens, engine::scene::Node& node, float strength,
                                     double duration, int vibrato) {
    auto weak = node.weak_from_this();
    return tweens.Punch(
        [weak] {
            auto locked = weak.lock();
            return locked ? locked->GetTransform().LocalScale() : Vec3{1, 1, 1};
        },
        [weak](Vec3 scale) {
            if (auto locked = weak.lock()) locked->GetTransform().SetLocalScale(scale);
        },
        Vec3{strength, strength, strength}, duration, vibrato, 1);
}

// The target is absolute, not a factor: a node at (2, 1, 1) with `scale` 1.5 ends at (1.5, 1.5,
// 1.5).
engine::tween::Tween ScaleTo(engine::tween::TweenManager& tweens, engine::scene::Node& node, float scale,
                            double duration) {
    auto weak = node.weak_from_this();
    return tweens.To(
        [weak] {
            auto locked = weak.lock();
            return locked ? locked->GetTransform().LocalScale() : Vec3{1, 1, 1};
        },
        [weak](Vec3 value) {
            if (auto locked = weak.lock()) locked->GetTransform().SetLocalScale(value);
        },
        Vec3{scale, scale, scale}, duration);
}

// Goes to one whatever scale the node had before a tween.
void ResetLocalScale(const std::weak_ptr<engine::scene::Node>& node) {
    if (auto locked = node.lock()) locked->GetTransform().SetLocalScale({1, 1, 1});
}

}  // namespace tweens
