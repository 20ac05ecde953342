#pragma once
#include "engine/tween/ease.hpp"

namespace configs {

// The move of chain elements into the merge cell (chains and the Combine booster).
class CombineAnimationSettings final {
public:
    CombineAnimationSettings() = default;
    CombineAnimationSettings(float combineTime, engine::tween::Ease combineEase)
        : _combineTime(combineTime), _combineEase(combineEase) {}

    float CombineTime() const { return _combineTime; }
    engine::tween::Ease CombineEase() const { return _combineEase; }

private:
    float _combineTime = 0;
    engine::tween::Ease _combineEase = engine::tween::Ease::InOutSine;
};

}  // namespace configs
