#pragma once
// A punch: the value swings out along `strength`, back through its start to the
// other side and so on, each swing smaller, and comes to rest where it started.
// `vibrato` is swings per second (at least one in all); `elasticity` in [0, 1] is how
// far the swings against the punch go compared with those along it (0: none).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/tween/property_tween.hpp"

namespace engine::tween::detail {

template <class T>
class PunchTween final : public PropertyTween<T> {
public:
    PunchTween(typename PropertyTween<T>::Getter getter, typename PropertyTween<T>::Setter setter, T strength,
               double duration, int vibrato, float elasticity)
        : PropertyTween<T>(std::move(getter), std::move(setter), duration), _strength(strength), _start(strength),
          _swings(std::max(1.0, std::round(std::max(0, vibrato) * duration))),
          _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

private:
    void Capture(const T& start) override { _start = start; }
    T ValueAt(double eased) const override {
        if (eased <= 0 || eased >= 1) return _start;
        const double phase = eased * _swings;
        const double swing = std::floor(phase);
        const double side = std::fmod(swing, 2) == 0 ? 1.0 : -_elasticity;
        const double offset = (1 - eased) * side * std::sin(std::numbers::pi * (phase - swing));
        return _start + _strength * static_cast<float>(offset);
    }

    T _strength;
    T _start;
    double _swings;
    float _elasticity;
};

}  // namespace engine::tween::detail
