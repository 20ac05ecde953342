/*
 * Reads the channel settings and the reminder texts from JSON into a PushNotificationConfig, which
 * then answers lookups by type. The channel's id and name are required, while its description and
 * the two identifiers become empty strings when absent.
 */
#include "game/services/notifications/push_notification_config.hpp"

#include "game/frame/configs/config_node.hpp"

namespace notifications {

namespace {

using configs::ConfigNode;

std::string StringOr(const ConfigNode& node, const std::string& key) { return node.Has(key) ? node.String(key) : ""; }

PushNotificationType TypeNamed(const ConfigNode& node, const std::string& key) {
    const auto name = node.String(key);
    for (const auto type : KAllPushNotificationTypes) {
        if (NameOf(type) == name) return type;
    }
    // Nothing is returned after this call, so the function relies on Fail not returning.
    node.Fail(key, "names no reminder type");
}

}  // namespace

PushNotificationConfig PushNotificationConfig::Load(const std::filesystem::path& contentFolder) {
    return Parse(ConfigNode::ReadFile(contentFolder / KFile));
}

PushNotificationConfig PushNotificationConfig::Parse(const std::string& text, const std::string& file) {
    const auto json = ConfigNode::ParseRoot(text, file);
    const ConfigNode root(json, file, "");
    PushNotificationConfig config;
    config._channelId = root.String("channelId");
    if (config._channelId.empty()) root.Fail("channelId", "must not be empty");
    config._channelName = root.String("channelName");
    config._channelDescription = StringOr(root, "channelDescription");
    config._categoryIdentifier = StringOr(root, "categoryIdentifier");
    config._threadIdentifier = StringOr(root, "threadIdentifier");
    // Entries keep the order of the file and a repeated type is not rejected; the lookup then
    // finds the earlier one.
    for (const auto& entry : root.List("pushNotifications")) {
        NotificationContent content{TypeNamed(entry, "type"), {}};
        // An entry without variants is accepted here; PushNotificationFactory::Create later yields
        // no reminder for it.
        for (const auto& variant : entry.ListOrEmpty("textVariants")) {
            content.TextVariants.push_back({variant.String("title"), variant.String("text")});
        }
        config._pushNotifications.push_back(std::move(content));
    }
    return config;
}

// The pointer refers into this object's own list, so it must not outlive the config or be kept
// across an assignment to it.
const NotificationContent* PushNotificationConfig::GetNotificationContent(PushNotificationType type) const {
    for (const auto& content : _pushNotifications) {
        if (content.Type == type) return &content;
    }
    return nullptr;
}

}  // namespace notifications
