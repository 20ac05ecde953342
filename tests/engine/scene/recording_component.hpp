#pragma once
// A component that writes its hooks into a shared log, and can run an action
// from inside any of them.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine::scene::testing {

class RecordingComponent final : public Component {
public:
    RecordingComponent(std::vector<std::string>& log, std::string tag) : _log(log), _tag(std::move(tag)) {}

    std::function<void()> onUpdate;
    std::function<void()> onDestroy;
    int updates = 0;

    void OnEnable() override { _log.push_back(_tag + ":enable"); }
    void OnDisable() override { _log.push_back(_tag + ":disable"); }
    void OnDestroy() override {
        _log.push_back(_tag + ":destroy");
        if (onDestroy) onDestroy();
    }
    void Update(float, float) override {
        ++updates;
        if (onUpdate) onUpdate();
    }

private:
    std::vector<std::string>& _log;
    std::string _tag;
};

}  // namespace engine::scene::testing
