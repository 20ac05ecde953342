#pragma once
// A handle to a tween, made by the TweenManager. Copies share the tween; holding one
// after the tween died is safe (it reports inactive and ignores calls).
#include "engine/tween/tween_handle.hpp"

namespace engine::tween {

class Tween final : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenHandle(std::move(core)) {}
};

}  // namespace engine::tween
