#pragma once
#include "game/services/links/links_config.hpp"

namespace test_support {

// Links of a test's own: the store pages of "com.fernwick.game" and "123", the
// privacy policy and the feedback address under fernwick.example.
inline links::LinksConfig TestLinks() {
    return links::LinksConfig::Parse(R"({"androidStoreId": "com.fernwick.game", "appleStoreId": "123",
        "androidStoreAppLink": "market://details?id=", "androidStoreWebLink": "https://store.example/?id=",
        "iosStoreAppLink": "itms-apps://store.example/app/id", "privacyPolicyLink": "https://fernwick.example/privacy",
        "feedbackAddress": "feedback@fernwick.example"})");
}

}  // namespace test_support
