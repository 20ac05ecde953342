#pragma once
#include "game/services/analytics/i_sdk_ready.hpp"

namespace analytics {

// Readiness of the mobile-analytics SDK.
class IAppAnalyticsSdkService : public ISdkReady {};

}  // namespace analytics
