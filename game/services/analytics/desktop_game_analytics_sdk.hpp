#pragma once
#include "engine/platform/log.hpp"
#include "game/services/analytics/i_game_analytics_sdk.hpp"

namespace analytics {

// The game-analytics SDK on the desktop: starting it is all there is.
class DesktopGameAnalyticsSdk final : public IGameAnalyticsSdk {
public:
    void Start() override { engine::platform::Log::Info("Game analytics started"); }
};

}  // namespace analytics
