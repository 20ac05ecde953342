/*
 * Stands in for preferences and analytics in the ads tests and helps them move time and read the
 * log. FakePlayerPrefs keeps values in a map, RecordingAnalytics turns watched ads into text
 * entries, and the free functions name results, run frames and filter captured lines.
 */
#pragma once
// Small fakes and a frame driver shared by the ads tests.
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/loop/frame_loop.hpp"
#include "engine/platform/i_player_prefs.hpp"
#include "engine/platform/log_capture.hpp"
#include "game/services/ads/video_result.hpp"
#include "game/services/analytics/ad_placement.hpp"
#include "game/services/analytics/i_analytics_service.hpp"

namespace ads::testing {

// An in-memory preference store.
class FakePlayerPrefs final : public engine::platform::IPlayerPrefs {
public:
    bool HasKey(std::string_view key) const override { return _values.contains(key); }
    int GetInt(std::string_view key, int defaultValue) const override {
        const auto found = _values.find(key);
        // A value stored under the other type counts as absent, so reading a string as an int
        // gives the default and doesn't throw.
        return found != _values.end() && std::holds_alternative<int>(found->second) ? std::get<int>(found->second)
                                                                                    : defaultValue;
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        const auto found = _values.find(key);
        return found != _values.end() && std::holds_alternative<std::string>(found->second)
                   ? std::get<std::string>(found->second)
                   : std::string(defaultValue);
    }
    void SetInt(std::string_view key, int value) override { _values[std::string(key)] = value; }
    void SetString(std::string_view key, std::string_view value) override {
        _values[std::string(key)] = std::string(value);
    }
    void DeleteKey(std::string_view key) override {
        if (const auto found = _values.find(key); found != _values.end()) _values.erase(found);
    }
    bool Save() override { return true; }

private:
    // The transparent comparison lets find and contains take a string_view without building a
    // string. Writing through the index operator still needs one. A key holds one value, so
    // setting it again replaces the old value even when the type differs.
    std::map<std::string, std::variant<int, std::string>, std::less<>> _values;
};

class RecordingAnalytics final : public analytics::IAnalyticsService {
public:
    // Keeps a reference to the caller's list, which must outlive this object. A test can let other
    // fakes write to the same list and so check the order of events across them.
    explicit RecordingAnalytics(std::vector<std::string>& events) : _events(events) {}
    void LogLevelStart(int) override {}
    void LogAWatched(AdPlacement placement) override {
        // The placement is written as its number, so expected texts depend on the order of the
        // enum's values.
        _events.push_back("analytics " + std::to_string(static_cast<int>(placement)));
    }
    void LogWallpaperInstalled(int, int) override {}

private:
    std::vector<std::string>& _events;
};

inline std::string Name(VideoResult result) {
    switch (result) {
        case VideoResult::Finished:
            return "Finished";
        case VideoResult::Failed:
            return "Failed";
        case VideoResult::Dismissed:
            return "Dismissed";
    }
    // Reached only for a value outside the three named results.
    return "?";
}

// Runs fixed-step frames until `seconds` of real time have passed, whatever the
// time scale and frame rate, and also while the game is suspended.
inline void Advance(engine::loop::FrameLoop& loop, double seconds) {
    // The end is fixed once, from the device's unscaled time, and the loop stops only when that
    // time gets there, so Step has to move it forward. The margin prevents an extra frame when
    // rounding leaves the sum just short. Zero seconds runs no frame.
    const double end = loop.DeviceTime().UnscaledTime() + seconds;
    while (loop.DeviceTime().UnscaledTime() < end - 1e-9) loop.Step();
}

// The texts of the captured lines of one level.
inline std::vector<std::string> Texts(const engine::platform::LogCapture& capture, engine::platform::LogLevel level) {
    std::vector<std::string> texts;
    for (const auto& line : capture.Lines()) {
        // Copies the text, so the result stays valid after the capture is gone; the order of
        // logging is kept.
        if (line.level == level) texts.push_back(line.text);
    }
    return texts;
}

}  // namespace ads::testing
