/*
 * Picks a configured link prefix by platform, appends the game's store id and opens the result.
 */
#include "game/services/links/app_store_helper.hpp"

namespace links {

void AppStoreHelper::OpenPlatformStore() {
    using engine::platform::RuntimePlatform;
    switch (_platformInfo.Platform()) {
        case RuntimePlatform::Android:
            _linkOpener.Open(_config.AndroidStoreAppLink + _config.AndroidStoreID);
            return;
        case RuntimePlatform::IPhone:
            _linkOpener.Open(_config.IosStoreAppLink + _config.AppleStoreID);
            return;
        // The web link is paired with the Android id, so both must belong to the same store.
        case RuntimePlatform::Desktop:
            _linkOpener.Open(_config.AndroidStoreWebLink + _config.AndroidStoreID);
            return;
    }
}

}  // namespace links
