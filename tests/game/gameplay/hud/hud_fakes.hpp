#pragma once
// Stand-ins for the services around the HUD that record what they were asked.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"
#include "game/frame/scenes/i_scene_loading_service.hpp"
#include "game/frame/transitions/i_screen_transition_service.hpp"

namespace hud_test {

// Records each step of a screen change; callbacks wait until the test runs them.
class FakeSceneChange final : public scenes::ISceneLoadingService, public transitions::IScreenTransitionService {
public:
    using Callback = std::function<void()>;

    explicit FakeSceneChange(std::vector<std::string>& steps) : _steps(steps) {}

    const engine::rx::IReadOnlyReactiveProperty<int>& CurrentSceneIndex() const override { return _current; }
    void LoadScene(int sceneIndex, Callback callback) override {
        _steps.push_back("load " + std::to_string(sceneIndex));
        pending = std::move(callback);
    }
    void LoadPreviousScene(Callback callback) override {
        _steps.push_back("load previous");
        pending = std::move(callback);
    }
    void ResetToInitScene() override {}

    void FadeOutFadeInBlack(Callback) override {}
    void FadeOutToBlack(Callback) override {}
    void FadeOutToClouds(Callback onFadeOutCallback) override {
        _steps.push_back("clouds");
        pending = std::move(onFadeOutCallback);
    }
    void FadeIn(Callback) override { _steps.push_back("fade in"); }

    // Runs the callback of the last step, as its end would.
    void Finish() {
        if (auto callback = std::exchange(pending, nullptr)) callback();
    }
    std::function<void()> pending;

private:
    std::vector<std::string>& _steps;
    engine::rx::ReactiveProperty<int> _current{4};
};

}  // namespace hud_test
