#pragma once
// "links.json": where the game sends the player outside itself: its store page on
// each platform, the feedback mail address and the privacy policy. Checked when
// read: every link must be one the link opener lets through, and the address must
// be a plain address, so nothing in it can add to or cut the prepared mail link.
#include <filesystem>
#include <string>

namespace links {

struct LinksConfig {
    static constexpr const char* KFile = "links.json";

    // The application's package identifier and its numeric App Store identifier.
    std::string AndroidStoreID;
    std::string AppleStoreID;
    // Followed by AndroidStoreID, AndroidStoreID and AppleStoreID.
    std::string AndroidStoreAppLink;
    std::string AndroidStoreWebLink;
    std::string IosStoreAppLink;
    std::string FeedbackAddress;
    std::string PrivacyPolicyLink;

    static LinksConfig Load(const std::filesystem::path& contentFolder);
    static LinksConfig Parse(const std::string& text, const std::string& file = KFile);
};

}  // namespace links
