#pragma once
// Vibrates nothing; remembers each duration asked for, in milliseconds.
#include <vector>

#include "engine/platform/i_vibrator.hpp"

namespace engine::platform {

class RecordingVibrator final : public IVibrator {
public:
    void Vibrate(int milliseconds) override { _calls.push_back(milliseconds); }
    const std::vector<int>& Calls() const { return _calls; }

private:
    std::vector<int> _calls;
};

}  // namespace engine::platform
