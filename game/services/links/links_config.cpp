/*
 * Parses the text of a JSON file into a LinksConfig, one key at a time, passing each value through
 * the check for its kind. The two store identifiers are read before the store links, because each
 * link is checked together with the identifier that is later appended to it. A value that does not
 * pass is reported through the root node under its own key.
 */
#include "game/services/links/links_config.hpp"

#include <algorithm>
#include <cctype>

#include "engine/platform/link_opener.hpp"
#include "game/frame/configs/config_node.hpp"

namespace links {

namespace {

using configs::ConfigNode;

std::string Identifier(const ConfigNode& root, const std::string& key) {
    auto value = root.String(key);
    // The test for an empty value is needed because `all_of` is true for an empty range.
    const bool plain = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
        // `std::isalnum` is undefined for negative values, which a byte of non-ASCII text can be
        // where `char` is signed; hence the cast.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_';
    });
    if (!plain) root.Fail(key, "must be letters, digits, \".\" or \"_\"");
    return value;
}

// Checks prefix and identifier as the one link that will be opened, but returns the prefix alone.
// With an empty identifier the value is checked as a complete link.
std::string LinkPrefix(const ConfigNode& root, const std::string& key, const std::string& identifier) {
    auto value = root.String(key);
    if (!engine::platform::LinkOpener::IsAllowed(value + identifier)) root.Fail(key, "is not a link the game may open");
    return value;
}

std::string MailAddress(const ConfigNode& root, const std::string& key) {
    auto value = root.String(key);
    const auto at = value.find('@');
    // Exactly one "@" with at least one character on each side: "a@b" has it at 1, and 2 < 3
    // holds; "a@" fails because 2 < 2 does not.
    const bool plain = at != std::string::npos && at > 0 && at + 1 < value.size() &&
                       value.find('@', at + 1) == std::string::npos &&
                       std::none_of(value.begin(), value.end(), [](char c) {
                           // Without the cast, bytes of non-ASCII letters would be negative where
                           // `char` is signed and would count as control characters.
                           const auto byte = static_cast<unsigned char>(c);
                           return byte <= 0x20 || byte == 0x7F || c == '?' || c == '&' || c == '#' || c == '%';
                       });
    if (!plain) root.Fail(key, "must be one plain mail address (no blank, \"?\", \"&\", \"#\" or \"%\")");
    return value;
}

}  // namespace

LinksConfig LinksConfig::Load(const std::filesystem::path& contentFolder) {
    return Parse(ConfigNode::ReadFile(contentFolder / KFile));
}

LinksConfig LinksConfig::Parse(const std::string& text, const std::string& file) {
    const auto json = ConfigNode::ParseRoot(text, file);
    const ConfigNode root(json, file, "");
    LinksConfig config;
    config.AndroidStoreID = Identifier(root, "androidStoreId");
    config.AppleStoreID = Identifier(root, "appleStoreId");
    config.AndroidStoreAppLink = LinkPrefix(root, "androidStoreAppLink", config.AndroidStoreID);
    config.AndroidStoreWebLink = LinkPrefix(root, "androidStoreWebLink", config.AndroidStoreID);
    config.IosStoreAppLink = LinkPrefix(root, "iosStoreAppLink", config.AppleStoreID);
    config.FeedbackAddress = MailAddress(root, "feedbackAddress");
    config.PrivacyPolicyLink = LinkPrefix(root, "privacyPolicyLink", "");
    return config;
}

}  // namespace links
