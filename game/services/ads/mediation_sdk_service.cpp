/*
 * Brings the ad SDK up and raises Initialized, the flag others wait for, once it reports that it
 * has started.
 */
#include "game/services/ads/mediation_sdk_service.hpp"

namespace ads {

MediationSdkService::MediationSdkService(IMediationSdk& sdk, const IMediationConfig& config,
                                         const consent::IGdprModel& gdprModel, std::string userId,
                                         lifetime::IDisposer& disposer)
    : _sdk(sdk), _config(config), _gdprModel(gdprModel), _userId(std::move(userId)), _disposer(disposer) {}

void MediationSdkService::Initialize() {
    // An SDK that is already running gets no key or user id here, only the consent.
    if (_sdk.IsInitialized()) {
        OnSdkInitialized();
        return;
    }
    // Subscribed before InitializeSdk, so a start that completes inside that call is not missed.
    _disposer.Add(_sdk.SdkInitialized().First().Subscribe([this](engine::rx::Unit) { OnSdkInitialized(); }));
    _sdk.SetSdkKey(_config.SdkKey());
    _sdk.InitializeSdk();
    _sdk.SetUserId(_userId);
}

void MediationSdkService::OnSdkInitialized() {
    // Consent goes in before the flag is raised, as observers may react to the flag at once.
    _sdk.SetHasUserConsent(_gdprModel.GdprConsentProvided());
    _initialized.SetValue(true);
}

}  // namespace ads
