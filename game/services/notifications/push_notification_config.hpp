#pragma once
// "notifications.json": the channel every reminder is posted on, and per type the
// title and text variants one of which is drawn for each reminder.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/services/notifications/push_notification_type.hpp"

namespace notifications {

struct PushNotificationTextVariant {
    std::string Title;
    std::string Text;
};

struct NotificationContent {
    PushNotificationType Type = PushNotificationType::Inactive1d;
    std::vector<PushNotificationTextVariant> TextVariants;
};

class IPushNotificationConfig {
public:
    virtual ~IPushNotificationConfig() = default;
    virtual const std::string& ChannelId() const = 0;
    virtual const std::string& ChannelName() const = 0;
    virtual const std::string& ChannelDescription() const = 0;
    // For the other platform's notifications; not read on Android.
    virtual const std::string& CategoryIdentifier() const = 0;
    virtual const std::string& ThreadIdentifier() const = 0;
    // The first content of that type; null when there is none.
    virtual const NotificationContent* GetNotificationContent(PushNotificationType type) const = 0;
};

class PushNotificationConfig final : public IPushNotificationConfig {
public:
    static constexpr const char* KFile = "notifications.json";

    PushNotificationConfig() = default;
    static PushNotificationConfig Load(const std::filesystem::path& contentFolder);
    static PushNotificationConfig Parse(const std::string& text, const std::string& file = KFile);

    const std::string& ChannelId() const override { return _channelId; }
    const std::string& ChannelName() const override { return _channelName; }
    const std::string& ChannelDescription() const override { return _channelDescription; }
    const std::string& CategoryIdentifier() const override { return _categoryIdentifier; }
    const std::string& ThreadIdentifier() const override { return _threadIdentifier; }
    const NotificationContent* GetNotificationContent(PushNotificationType type) const override;

private:
    std::string _channelId;
    std::string _channelName;
    std::string _channelDescription;
    std::string _categoryIdentifier;
    std::string _threadIdentifier;
    std::vector<NotificationContent> _pushNotifications;
};

}  // namespace notifications
