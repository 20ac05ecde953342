#pragma once
#include "game/services/analytics/i_analytics_back_end.hpp"

namespace analytics {

// The social SDK's back end.
class ISocialAnalytics : public IAnalyticsBackEnd {};

}  // namespace analytics
