#pragma once
#include "game/services/analytics/i_sdk_ready.hpp"

namespace analytics {

// Readiness of the social SDK.
class ISocialSdkService : public ISdkReady {};

}  // namespace analytics
