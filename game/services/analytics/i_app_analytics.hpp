#pragma once
#include "game/services/analytics/i_analytics_back_end.hpp"

namespace analytics {

// The mobile-analytics SDK's back end.
class IAppAnalytics : public IAnalyticsBackEnd {};

}  // namespace analytics
