#pragma once
// A tween of one value reached through a getter and a setter. The value is read when
// the tween starts, after its delay, so a tween queued behind others begins from
// wherever they left the value.
#include <functional>
#include <utility>

#include "engine/tween/tween_core.hpp"

namespace engine::tween::detail {

template <class T>
class PropertyTween : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    PropertyTween(Getter getter, Setter setter, double duration)
        : TweenCore(duration), _getter(std::move(getter)), _setter(std::move(setter)) {}

    void Release() override {
        TweenCore::Release();
        _getter = nullptr;
        _setter = nullptr;
    }

protected:
    // Called once at the start with the value found then.
    virtual void Capture(const T& start) = 0;
    virtual T ValueAt(double eased) const = 0;

private:
    void Begin() final { Capture(_getter ? _getter() : T{}); }
    void Apply(double eased) final {
        if (_setter) _setter(ValueAt(eased));
    }

    Getter _getter;
    Setter _setter;
};

}  // namespace engine::tween::detail
