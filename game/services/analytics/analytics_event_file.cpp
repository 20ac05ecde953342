/*
 * Turns each analytics event into one line of JSON, logs it, then appends it to the file. A failed
 * append is logged and does not reach the caller.
 */
#include "game/services/analytics/analytics_event_file.hpp"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/platform/append_file.hpp"
#include "engine/platform/log.hpp"

namespace analytics {

AnalyticsEventFile::AnalyticsEventFile(const std::string& dataFolder)
    : _path((std::filesystem::path(dataFolder) / KFileName).string()) {}

void AnalyticsEventFile::Append(const std::string& sdk, const std::string& event,
                                const AnalyticsParameters& parameters) const {
    // Ordered JSON keeps the keys in the order they were added, and starting from object() makes
    // an event without parameters write {} instead of null.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [name, value] : parameters)
        std::visit([&values, &name](const auto& v) { values[name] = v; }, value);
    const nlohmann::ordered_json line{{"sdk", sdk}, {"event", event}, {"parameters", values}};
    const std::string text = line.dump();
    engine::platform::Log::Info("Analytics: " + text);

    try {
        engine::platform::AppendToFileOrThrow(_path, text + '\n');
    } catch (const std::exception& error) {
        engine::platform::Log::Error(error.what());
    }
}

}  // namespace analytics
