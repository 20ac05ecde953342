#pragma once
#include "engine/tween/ease.hpp"

namespace configs {

// The Organize booster's wave: every element lifts to the top row, the lifts of
// higher rows start later and end together, then each falls into its new cell.
struct WaveTimings {
    float initialDelay = 0.3f;
    float delayDistanceMultipler = 0.1f;
    float moveUpDuration = 1.1f;
    float moveDownDuration = 0.7f;
    float moveDownDistanceMultiplier = 0.1f;
};

struct WaveEases {
    engine::tween::Ease moveUpEase = engine::tween::Ease::OutSine;
    engine::tween::Ease moveDownEase = engine::tween::Ease::InSine;
    engine::tween::Ease sequenceEase = engine::tween::Ease::Linear;
};

class WaveAnimationSettings final {
public:
    WaveAnimationSettings() = default;
    WaveAnimationSettings(WaveTimings timings, WaveEases eases) : _timings(timings), _eases(eases) {}

    // Wait before an element in row 0 lifts.
    float InitialDelay() const { return _timings.initialDelay; }
    // Extra wait per starting row; the lift is shortened by as much.
    float DelayDistanceMultipler() const { return _timings.delayDistanceMultipler; }
    // From the start until every lift has ended.
    float MoveUpDuration() const { return _timings.moveUpDuration; }
    float MoveDownDuration() const { return _timings.moveDownDuration; }
    // Extra fall time per row between the top and the new cell.
    float MoveDownDistanceMultiplier() const { return _timings.moveDownDistanceMultiplier; }
    engine::tween::Ease MoveUpEase() const { return _eases.moveUpEase; }
    engine::tween::Ease MoveDownEase() const { return _eases.moveDownEase; }
    engine::tween::Ease SequenceEase() const { return _eases.sequenceEase; }

private:
    WaveTimings _timings;
    WaveEases _eases;
};

}  // namespace configs
