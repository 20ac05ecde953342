/*
 * Keeps channels, permission, the next number and two lists of notifications in memory, and
 * mirrors them to one JSON file. Construction reads the file, moves what is due to the delivered
 * list, takes out the notification the run was opened from and writes the result back. After that,
 * each method that changes this stored state rewrites the whole file, so a new run continues from
 * the last change. The notification opened from is kept in memory only.
 */
#include "game/services/notifications/desktop_notification_centre.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/json_integer.hpp"
#include "engine/platform/json_text.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text_file.hpp"
#include "engine/time/round_trip_text.hpp"

namespace notifications {

namespace {

using nlohmann::json;

// Both writing and reading use this table. Changing a name makes files that hold the old one
// unreadable, and Read then starts from defaults.
constexpr std::pair<NotificationPermission, const char*> KPermissionNames[] = {
    {NotificationPermission::NotAsked, "notAsked"},
    {NotificationPermission::Granted, "granted"},
    {NotificationPermission::Denied, "denied"},
};

const char* NameOf(NotificationPermission permission) {
    for (const auto& [value, name] : KPermissionNames) {
        if (value == permission) return name;
    }
    return "notAsked";
}

// Throws instead of falling back to a default, so an unknown name makes Read discard the whole
// file.
NotificationPermission PermissionNamed(const std::string& text) {
    for (const auto& [value, name] : KPermissionNames) {
        if (text == name) return value;
    }
    throw std::runtime_error("unknown permission \"" + text + "\"");
}

json ToJson(const DeviceNotification& notification, engine::time::TimeSpan offset) {
    return {{"id", notification.Id},
            {"channel", notification.Channel},
            {"title", notification.Title},
            {"text", notification.Text},
            {"intentData", notification.IntentData},
            {"fireTime", engine::time::FormatRoundTrip(notification.FireTime, offset)}};
}

// The whole number under `key`, or `fallback` when there is none; a fraction or a
// number `Number` cannot hold makes the file unusable rather than being wrapped.
template <class Number>
Number WholeNumber(const json& object, const char* key, std::optional<Number> fallback = std::nullopt) {
    const auto found = object.find(key);
    if (found == object.end()) {
        if (!fallback) throw std::runtime_error(fmt::format("\"{}\" is missing", key));
        return *fallback;
    }
    // The limits of `Number` are passed as the range, which is what makes the narrowing cast below
    // lossless: for `int`, 3000000000 is refused where `int` has 32 bits.
    const auto number =
        engine::platform::IntegerIn(*found, std::numeric_limits<Number>::min(), std::numeric_limits<Number>::max());
    if (!number) throw std::runtime_error(fmt::format("\"{}\" is not a whole number that fits", key));
    return static_cast<Number>(*number);
}

// Only "intentData" may be absent; any other missing entry, or one of the wrong type, throws and
// ends in Read's handler.
DeviceNotification FromJson(const json& value, engine::time::TimeSpan offset) {
    DeviceNotification notification;
    notification.Id = WholeNumber<int64_t>(value, "id");
    notification.Channel = value.at("channel").get<std::string>();
    notification.Title = value.at("title").get<std::string>();
    notification.Text = value.at("text").get<std::string>();
    notification.IntentData = value.value("intentData", "");
    const auto fireTime = engine::time::ParseRoundTrip(value.at("fireTime").get<std::string>(), offset);
    if (!fireTime) throw std::runtime_error("a fire time is not a date and time");
    notification.FireTime = *fireTime;
    return notification;
}

// A missing list counts as empty, but one bad entry throws and so rejects the whole file, not just
// that entry.
std::vector<DeviceNotification> ListFromJson(const json& root, const char* key, engine::time::TimeSpan offset) {
    std::vector<DeviceNotification> list;
    for (const auto& value : root.value(key, json::array())) list.push_back(FromJson(value, offset));
    return list;
}

// Tells whether anything was removed, so that Cancel can leave the file alone for an unknown
// number.
bool Erase(std::vector<DeviceNotification>& list, int64_t id) {
    return std::erase_if(list, [id](const DeviceNotification& n) { return n.Id == id; }) > 0;
}

}  // namespace

// The order of the steps matters. DeliverDue runs before OpenFrom because OpenFrom searches only
// the delivered list, and a notification that came due while the game was closed is still listed
// as scheduled in the file. Write comes last to store both changes.
DesktopNotificationCentre::DesktopNotificationCentre(std::filesystem::path file,
                                                     const engine::time::IDeviceClock& clock,
                                                     std::optional<int64_t> openedFromId,
                                                     NotificationPermission answer)
    : _file(std::move(file)), _clock(clock), _answer(answer) {
    engine::platform::RemoveStaleTemporaries(_file);
    Read();
    DeliverDue();
    if (openedFromId) OpenFrom(*openedFromId);
    Write();
}

void DesktopNotificationCentre::Read() {
    // A first run has no file; the members keep their defaults and the constructor's Write creates
    // it.
    if (!std::filesystem::exists(_file)) return;
    const auto offset = _clock.LocalOffset();
    try {
        const auto text = engine::platform::ReadTextFile(_file);
        if (!text) throw std::runtime_error("it cannot be read");
        const auto root = engine::platform::ParseJson<json>(*text);
        // Everything is parsed into locals first and assigned to the members only once nothing can
        // fail any more. A file that breaks off in "delivered" therefore leaves no half-read state
        // behind.
        auto permission = PermissionNamed(root.value("permission", "notAsked"));
        std::vector<NotificationChannel> channels;
        for (const auto& channel : root.value("channels", json::array())) {
            channels.push_back({channel.at("id").get<std::string>(), channel.value("name", ""),
                                channel.value("description", ""), WholeNumber<int>(channel, "importance", 3)});
        }
        auto scheduled = ListFromJson(root, "scheduled", offset);
        auto delivered = ListFromJson(root, "delivered", offset);
        // Numbers start at 1, so a stored 0 or -4 is raised to 1.
        const int64_t nextId = std::max<int64_t>(1, WholeNumber<int64_t>(root, "nextId", 1));
        _permission = permission;
        _channels = std::move(channels);
        _nextId = nextId;
        _scheduled = std::move(scheduled);
        _delivered = std::move(delivered);
    } catch (const std::exception& error) {
        // The defaults stay in force after this, including a permission not yet asked for, and the
        // constructor's Write then overwrites the file.
        engine::platform::Log::Warning(
            fmt::format("The notification centre's file {} is replaced: {}", _file.string(), error.what()));
    }
}

void DesktopNotificationCentre::DeliverDue() {
    const auto now = _clock.LocalNow();
    // Puts those still waiting in front and the due ones behind, each group in its former order.
    // At 10:00, fire times 12:00, 9:00, 10:00, 11:00 become 12:00, 11:00 | 9:00, 10:00; one due
    // exactly now is delivered, because only later times count as waiting.
    const auto due = std::stable_partition(_scheduled.begin(), _scheduled.end(),
                                           [now](const DeviceNotification& n) { return n.FireTime > now; });
    _delivered.insert(_delivered.end(), due, _scheduled.end());
    _scheduled.erase(due, _scheduled.end());
}

void DesktopNotificationCentre::OpenFrom(int64_t id) {
    const auto found = std::find_if(_delivered.begin(), _delivered.end(),
                                    [id](const DeviceNotification& n) { return n.Id == id; });
    if (found == _delivered.end()) {
        engine::platform::Log::Warning(fmt::format("No notification {} is in the tray to open the game from", id));
        return;
    }
    // Copied before the erase, which invalidates `found`.
    _openedFrom = *found;
    _delivered.erase(found);
}

void DesktopNotificationCentre::RegisterChannel(const NotificationChannel& channel) {
    // Registering the same id again replaces the entry, so a changed name or description takes
    // effect and the list does not grow with every start.
    std::erase_if(_channels, [&channel](const NotificationChannel& c) { return c.Id == channel.Id; });
    _channels.push_back(channel);
    Write();
}

NotificationPermission DesktopNotificationCentre::RequestPermission() {
    // The answer is stored at once, so later calls and later runs return it without asking again,
    // a denial included.
    if (_permission == NotificationPermission::NotAsked) {
        _permission = _answer;
        Write();
    }
    return _permission;
}

int64_t DesktopNotificationCentre::Send(const DeviceNotification& notification) {
    // Checked before a number is taken, so a refused notification leaves the counter and the file
    // unchanged.
    if (_permission != NotificationPermission::Granted) throw std::runtime_error("posting is not permitted");
    auto posted = notification;
    // The caller's id is ignored. The advanced counter is written along with the notification:
    // with `_nextId` at 5, this one gets 5 and the file holds 6, so a restart does not hand out 5
    // again.
    posted.Id = _nextId++;
    _scheduled.push_back(posted);
    Write();
    return posted.Id;
}

void DesktopNotificationCentre::Cancel(int64_t id) {
    // Reaches only notifications still waiting; one already in the tray stays there.
    if (Erase(_scheduled, id)) Write();
}

void DesktopNotificationCentre::CancelAllDisplayed() {
    if (_delivered.empty()) return;
    _delivered.clear();
    Write();
}

void DesktopNotificationCentre::Write() const {
    // One offset is taken for the whole file, so all its fire times are written alike.
    const auto offset = _clock.LocalOffset();
    json channels = json::array();
    for (const auto& channel : _channels) {
        channels.push_back({{"id", channel.Id},
                            {"name", channel.Name},
                            {"description", channel.Description},
                            {"importance", channel.Importance}});
    }
    auto list = [offset](const std::vector<DeviceNotification>& notifications) {
        json array = json::array();
        for (const auto& notification : notifications) array.push_back(ToJson(notification, offset));
        return array;
    };
    const json root = {{"permission", NameOf(_permission)},
                       {"channels", channels},
                       {"nextId", _nextId},
                       {"scheduled", list(_scheduled)},
                       {"delivered", list(_delivered)}};
    // `dump` throws on text that is not valid UTF-8, and it runs before the file is touched, so
    // the previous contents survive such a failure.
    engine::platform::WriteFileAtomically(_file, root.dump(2));
}

}  // namespace notifications
