#pragma once
// The values that travel with an analytics event, and the mobile SDK's answer to its
// dependency check.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace analytics {

using AnalyticsValue = std::variant<int64_t, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

enum class DependencyStatus { Available, UnavailableMissing, UnavailableUpdateRequired, UnavailableOther };

const char* DependencyStatusName(DependencyStatus status);

}  // namespace analytics
