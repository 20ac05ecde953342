#pragma once
#include "engine/di/initializable.hpp"
#include "game/services/analytics/i_game_analytics_sdk.hpp"

namespace analytics {

// Starts the game-analytics SDK; the game sends it nothing.
class PlayAnalyticsService final : public engine::di::IInitializable {
public:
    explicit PlayAnalyticsService(IGameAnalyticsSdk& sdk) : _sdk(sdk) {}
    void Initialize() override { _sdk.Start(); }

private:
    IGameAnalyticsSdk& _sdk;
};

}  // namespace analytics
