/*
 * Brings the social SDK up and then publishes its readiness; an SDK that is already running takes
 * the same path through InitCallback.
 */
#include "game/services/analytics/social_sdk_service.hpp"

#include "engine/platform/log.hpp"

namespace analytics {

SocialSdkService::SocialSdkService(ISocialSdk& sdk, const consent::IGdprModel& gdprModel)
    : _sdk(sdk), _gdprModel(gdprModel) {}

void SocialSdkService::Initialize() {
    if (_sdk.IsInitialized()) {
        InitCallback();
        return;
    }
    _sdk.Init(_alive.Guard([this] { InitCallback(); }));
}

void SocialSdkService::InitCallback() {
    // The callback carries no result, so success is read from the SDK; on failure readiness stays
    // false.
    if (!_sdk.IsInitialized()) {
        engine::platform::Log::Error("Failed to initialize the social SDK");
        return;
    }
    _sdk.ActivateApp();
    _sdk.SetAdvertiserTrackingEnabled(_gdprModel.GdprConsentProvided());
    _initialized.SetValue(true);
}

}  // namespace analytics
