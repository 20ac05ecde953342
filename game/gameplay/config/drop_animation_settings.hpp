#pragma once

namespace configs {

// Falling elements: a time per cell of distance, then a landing bounce.
class DropAnimationSettings final {
public:
    DropAnimationSettings() = default;
    DropAnimationSettings(float dropTime, float bounceTime, float bounceDistance, int bounceVibrato)
        : _dropTime(dropTime), _bounceTime(bounceTime), _bounceDistance(bounceDistance), _bounceVibrato(bounceVibrato) {}

    // Seconds per cell fallen.
    float DropTime() const { return _dropTime; }
    float BounceTime() const { return _bounceTime; }
    float BounceDistance() const { return _bounceDistance; }
    int BounceVibrato() const { return _bounceVibrato; }

private:
    float _dropTime = 0;
    float _bounceTime = 0.15f;
    float _bounceDistance = 0.2f;
    int _bounceVibrato = 3;
};

}  // namespace configs
