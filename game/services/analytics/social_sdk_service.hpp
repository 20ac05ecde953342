#pragma once
#include <memory>

#include "engine/di/initializable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/frame/consent/i_gdpr_model.hpp"
#include "game/frame/lifetime/alive_token.hpp"
#include "game/services/analytics/i_social_sdk.hpp"
#include "game/services/analytics/i_social_sdk_service.hpp"

namespace analytics {

// Starts the social SDK (or takes it as started when an earlier game context did),
// reports the app's activation and tells it the player's consent to tracking.
class SocialSdkService final : public ISocialSdkService, public engine::di::IInitializable {
public:
    SocialSdkService(ISocialSdk& sdk, const consent::IGdprModel& gdprModel);
    SocialSdkService(const SocialSdkService&) = delete;
    SocialSdkService& operator=(const SocialSdkService&) = delete;

    const engine::rx::IReadOnlyReactiveProperty<bool>& Initialized() const override { return _initialized; }

    void Initialize() override;

private:
    void InitCallback();

    ISocialSdk& _sdk;
    const consent::IGdprModel& _gdprModel;
    engine::rx::ReactiveProperty<bool> _initialized{false};
    // Guards the init callback against arriving after the service is gone.
    lifetime::AliveToken _alive;
};

}  // namespace analytics
