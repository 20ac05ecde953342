#pragma once

namespace configs {

// The game rules beside the level catalogue.
class GameConfig final {
public:
    GameConfig() = default;
    explicit GameConfig(bool limitMaxValueToTarget) : _limitMaxValueToTarget(limitMaxValueToTarget) {}

    // When true a merge never goes above the level's target element level, and
    // target elements are collected from the board into the goal.
    bool LimitMaxValueToTarget() const { return _limitMaxValueToTarget; }

private:
    bool _limitMaxValueToTarget = true;
};

}  // namespace configs
