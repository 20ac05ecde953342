#pragma once
#include <string>

#include "game/services/analytics/analytics_values.hpp"

namespace analytics {

// Where the desktop SDK stand-ins send events: one JSON line per event appended to
// "analytics.jsonl" in the data folder, echoed to the log.
//   {"sdk":"social","event":"LevelAchieved","parameters":{"Level":12}}
class AnalyticsEventFile final {
public:
    static constexpr const char* KFileName = "analytics.jsonl";

    explicit AnalyticsEventFile(const std::string& dataFolder);

    const std::string& Path() const { return _path; }
    void Append(const std::string& sdk, const std::string& event, const AnalyticsParameters& parameters) const;

private:
    std::string _path;
};

}  // namespace analytics
