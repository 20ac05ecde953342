#pragma once
// A manager, one float to tween and a log of callback names, stepped by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/tween_manager.hpp"

namespace engine::tween::test {

class TweenFixture : public ::testing::Test {
protected:
    Tween MoveX(float to, double duration) {
        return manager.To([this] { return x; }, [this](float v) { x = v; }, to, duration).SetEase(Ease::Linear);
    }
    // Adds `name` to the log on each call.
    auto Log(std::string name) {
        return [this, name = std::move(name)] { log.push_back(name); };
    }
    // Steps both clocks by `step` until `seconds` have passed.
    void Run(double seconds, double step = 0.25) {
        for (double t = 0; t < seconds; t += step) manager.Update(step, step);
    }

    TweenManager manager;
    float x = 0;
    std::vector<std::string> log;
};

}  // namespace engine::tween::test
