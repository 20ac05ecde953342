#pragma once
#include <string>

#include "engine/di/initializable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/frame/consent/i_gdpr_model.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/services/ads/i_mediation_config.hpp"
#include "game/services/ads/i_mediation_sdk.hpp"
#include "game/services/ads/i_mediation_sdk_service.hpp"

namespace ads {

// Starts the ad network with its key and the player's id, and passes on the
// player's consent once it has started.
class MediationSdkService final : public IMediationSdkService, public engine::di::IInitializable {
public:
    MediationSdkService(IMediationSdk& sdk, const IMediationConfig& config, const consent::IGdprModel& gdprModel,
                        std::string userId, lifetime::IDisposer& disposer);

    void Initialize() override;

    const engine::rx::IReadOnlyReactiveProperty<bool>& Initialized() const override { return _initialized; }

private:
    void OnSdkInitialized();

    IMediationSdk& _sdk;
    const IMediationConfig& _config;
    const consent::IGdprModel& _gdprModel;
    std::string _userId;
    lifetime::IDisposer& _disposer;
    engine::rx::ReactiveProperty<bool> _initialized{false};
};

}  // namespace ads
