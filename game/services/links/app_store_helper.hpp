#pragma once
// Opens the game's page in the platform's store, so the player can rate it: the
// store app on a phone, the store's web page anywhere else.
#include "engine/platform/i_platform_info.hpp"
#include "engine/platform/link_opener.hpp"
#include "game/services/links/links_config.hpp"

namespace links {

class AppStoreHelper final {
public:
    AppStoreHelper(const LinksConfig& config, const engine::platform::IPlatformInfo& platformInfo,
                   engine::platform::LinkOpener& linkOpener)
        : _config(config), _platformInfo(platformInfo), _linkOpener(linkOpener) {}

    void OpenPlatformStore();

private:
    const LinksConfig& _config;
    const engine::platform::IPlatformInfo& _platformInfo;
    engine::platform::LinkOpener& _linkOpener;
};

}  // namespace links
