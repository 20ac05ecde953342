/*
 * Turns an event into one line of JSON, logs it and appends it to the file.
 */
#include "game/services/analytics/analytics_event_file.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/log.hpp"

namespace analytics {

AnalyticsEventFile::AnalyticsEventFile(const std::string& dataFolder)
    : _path((std::filesystem::path(dataFolder) / KFileName).string()) {}

void AnalyticsEventFile::Append(const std::string& sdk, const std::string& event,
                                const AnalyticsParameters& parameters) const {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // The visit keeps the type: an integer becomes a JSON number, a string becomes text. A
    // repeated name keeps its last value.
    for (const auto& [name, value] : parameters)
        std::visit([&values, &name](const auto& v) { values[name] = v; }, value);
    const nlohmann::ordered_json line{{"sdk", sdk}, {"event", event}, {"parameters", values}};
    const std::string text = line.dump();
    engine::platform::Log::Info("Analytics: " + text);

    // Opened anew for each event and closed on return; binary mode keeps the line end a single
    // byte on every platform.
    std::ofstream stream(_path, std::ios::app | std::ios::binary);
    stream << text << '\n';
    // A failed open also ends up here, since writing to an unopened stream leaves it failed.
    if (!stream) engine::platform::Log::Error("Cannot append to " + _path + ": " + std::strerror(errno));
}

}  // namespace analytics
