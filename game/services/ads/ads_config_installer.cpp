/*
 * Loads the ad settings once, during installation, and binds both configurations from that one
 * result.
 */
#include "game/services/ads/ads_config_installer.hpp"

#include "engine/di/context.hpp"
#include "engine/platform/i_platform_info.hpp"
#include "game/services/ads/ads_content.hpp"

namespace ads {

using engine::di::Context;

void AdsConfigInstaller::InstallBindings(Context& context) {
    auto content = std::make_shared<AdsContent>(AdsContent::Load(_file));
    // The lambda shares ownership of the content, so it can still build the config after this
    // method returns; the platform is looked up only then.
    context
        .Bind<MediationConfig>([content](Context& c) {
            return std::make_shared<MediationConfig>(content->mediation,
                                                     c.Resolve<engine::platform::IPlatformInfo>()->Platform());
        })
        .As<IMediationConfig>()
        .AsSelf();
    context.BindInstance(std::make_shared<AdsConfig>(content->ads)).AsSelf();
}

}  // namespace ads
