#pragma once
// From the value found at the start to an end value (or, relative, by an offset).
#include "engine/tween/property_tween.hpp"
#include "engine/tween/tween_value.hpp"

namespace engine::tween::detail {

template <class T>
class ValueTween final : public PropertyTween<T> {
public:
    ValueTween(typename PropertyTween<T>::Getter getter, typename PropertyTween<T>::Setter setter, T endValue,
               double duration)
        : PropertyTween<T>(std::move(getter), std::move(setter), duration), _end(endValue), _from(endValue),
          _to(endValue) {}

private:
    void Capture(const T& start) override {
        _from = start;
        _to = this->IsRelative() ? TweenValue<T>::Add(start, _end) : _end;
    }
    T ValueAt(double eased) const override {
        if (eased == 1) return _to;  // land exactly, whatever rounding the blend has
        return TweenValue<T>::Lerp(_from, _to, static_cast<float>(eased));
    }

    T _end;
    T _from;
    T _to;
};

}  // namespace engine::tween::detail
