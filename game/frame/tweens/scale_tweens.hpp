#pragma once
// Scale tweens on scene nodes. They hold the node weakly: a node destroyed while its
// tween runs is simply left alone.
#include <memory>

#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tween_manager.hpp"

namespace tweens {

// A punch of `node`'s local scale by `strength` on every axis, back to where it began.
engine::tween::Tween PunchLocalScale(engine::tween::TweenManager& tweens, engine::scene::Node& node, float strength,
                                     double duration, int vibrato);

// `node`'s local scale to `scale` on every axis.
engine::tween::Tween ScaleTo(engine::tween::TweenManager& tweens, engine::scene::Node& node, float scale,
                            double duration);

// Sets the node's local scale back to one, if the node is still there.
void ResetLocalScale(const std::weak_ptr<engine::scene::Node>& node);

}  // namespace tweens
