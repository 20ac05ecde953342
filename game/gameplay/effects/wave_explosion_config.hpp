#pragma once
#include "engine/tween/ease.hpp"

namespace effects {

// How a level-up's distortion wave widens: its ring radius and strength, in the
// wave material's screen-relative units, over its duration.
class WaveExplosionConfig final {
public:
    float FromRadius() const { return _fromRadius; }
    float ToRadius() const { return _toRadius; }
    double Duration() const { return _duration; }
    engine::tween::Ease RadiusEase() const { return _radiusEase; }
    float FromAmplitude() const { return _fromAmplitude; }
    float ToAmplitude() const { return _toAmplitude; }
    engine::tween::Ease AmplitudeEase() const { return _amplitudeEase; }

private:
    float _fromRadius = 0.2f;
    float _toRadius = 0.3f;
    double _duration = 0.5;
    engine::tween::Ease _radiusEase = engine::tween::Ease::OutSine;
    float _fromAmplitude = 0.01f;
    float _toAmplitude = 0.02f;
    engine::tween::Ease _amplitudeEase = engine::tween::Ease::OutSine;
};

}  // namespace effects
