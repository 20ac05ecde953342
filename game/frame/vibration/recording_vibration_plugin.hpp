/*
 * Counts the Initialize calls and appends each Vibrate request to a list in call order, so that a
 * caller can compare the whole sequence with the one it expected.
 */
#pragma once
// Feels nothing; writes down what it was asked, for tests.
#include <vector>

#include "game/frame/vibration/i_vibration_plugin.hpp"

namespace vibration {

class RecordingVibrationPlugin final : public IVibrationPlugin {
public:
    struct Call {
        int milliseconds;
        int amplitude;
        friend bool operator==(const Call&, const Call&) = default;
    };

    void Initialize() override { ++_initializeCount; }
    void Vibrate(int milliseconds, int amplitude) override { _calls.push_back({milliseconds, amplitude}); }

    int InitializeCount() const { return _initializeCount; }
    // The live list, not a copy: a later Vibrate extends it and may invalidate iterators into it.
    const std::vector<Call>& Calls() const { return _calls; }

private:
    int _initializeCount = 0;
    std::vector<Call> _calls;
};

}  // namespace vibration
