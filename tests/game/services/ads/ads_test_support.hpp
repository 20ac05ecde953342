#pragma once
// Small fakes and a frame driver shared by the ads tests.
#include <string>
#include <vector>

#include "engine/loop/frame_loop.hpp"
#include "engine/platform/i_player_prefs.hpp"
#include "engine/platform/log_capture.hpp"
#include "game/frame/consent/i_gdpr_model.hpp"

namespace ads::testing {

class FakeGdprModel final : public consent::IGdprModel {
public:
    bool GdprConsentProvided() const override { return consent; }
    void SetGdprConsentProvided(bool provided) override { consent = provided; }
    bool consent = true;
};

// Runs fixed-step frames until `seconds` of unscaled time have passed, whatever the
// time scale and frame rate.
inline void Advance(engine::loop::FrameLoop& loop, double seconds) {
    const double end = loop.Time().UnscaledTime() + seconds;
    while (loop.Time().UnscaledTime() < end - 1e-9) loop.Step();
}

// The texts of the captured lines of one level.
inline std::vector<std::string> Texts(const engine::platform::LogCapture& capture,
                                      engine::platform::LogLevel level) {
    std::vector<std::string> texts;
    for (const auto& line : capture.Lines()) {
        if (line.level == level) texts.push_back(line.text);
    }
    return texts;
}

}  // namespace ads::testing
