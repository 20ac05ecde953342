#pragma once
// The desktop's notification centre: a JSON file in the data folder,
// "notifications.json", that lists what the phone would hold:
//
//   { "permission": "notAsked" | "granted" | "denied",
//     "channels":  [ { "id", "name", "description", "importance" } ],
//     "nextId":    the number the next notification gets,
//     "scheduled": [ notification … ],   waiting for their fire time
//     "delivered": [ notification … ] }  shown in the tray
//   notification: { "id", "channel", "title", "text", "intentData",
//                   "fireTime": ISO 8601 local time with its offset }
//
// At start, scheduled notifications whose time has come move to the tray, as they
// would have while the game was away. The permission is asked once, as a phone
// asks; the desktop's answer is `answer` (granted unless a test says otherwise),
// and a player may switch it by editing the file. A file that cannot be read is
// logged and replaced. A run started from a notification (--from-notification ID)
// reports that notification as the one the app was opened from and takes it out of
// the tray, as tapping it would.
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/time/i_device_clock.hpp"
#include "game/services/notifications/i_local_notification_centre.hpp"

namespace notifications {

class DesktopNotificationCentre final : public ILocalNotificationCentre {
public:
    static constexpr const char* KFileName = "notifications.json";

    DesktopNotificationCentre(std::filesystem::path file, const engine::time::IDeviceClock& clock,
                              std::optional<int64_t> openedFromId = std::nullopt,
                              NotificationPermission answer = NotificationPermission::Granted);

    void RegisterChannel(const NotificationChannel& channel) override;
    NotificationPermission Permission() const override { return _permission; }
    NotificationPermission RequestPermission() override;
    int64_t Send(const DeviceNotification& notification) override;
    void Cancel(int64_t id) override;
    void CancelAllDisplayed() override;
    std::optional<DeviceNotification> LastOpenedFrom() const override { return _openedFrom; }

    const std::vector<DeviceNotification>& Scheduled() const { return _scheduled; }
    const std::vector<DeviceNotification>& Delivered() const { return _delivered; }

private:
    void Read();
    void DeliverDue();
    void OpenFrom(int64_t id);
    void Write() const;

    std::filesystem::path _file;
    const engine::time::IDeviceClock& _clock;
    NotificationPermission _answer;
    NotificationPermission _permission = NotificationPermission::NotAsked;
    std::vector<NotificationChannel> _channels;
    int64_t _nextId = 1;
    std::vector<DeviceNotification> _scheduled;
    std::vector<DeviceNotification> _delivered;
    std::optional<DeviceNotification> _openedFrom;
};

}  // namespace notifications
