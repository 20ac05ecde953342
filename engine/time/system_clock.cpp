#include "engine/time/system_clock.hpp"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine::time {

namespace {

// Ticks from 0001-01-01 to 1970-01-01, the system clock's epoch.
constexpr int64_t KUnixEpochTicks = 621'355'968'000'000'000;

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::KTicksPerSecond>>;

DateTime ToDateTime(std::chrono::system_clock::time_point now) {
    const int64_t sinceEpoch = std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count();
    return DateTime(KUnixEpochTicks + sinceEpoch, DateTimeKind::Utc);
}

// The zone's offset at `moment`, in whole minutes as the text form writes it.
TimeSpan OffsetAt(std::chrono::system_clock::time_point moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    // localtime_r alone keeps the zone it first loaded; tzset picks up a changed one.
    tzset();
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return TimeSpan::Zero();
    const double minutes = std::round(static_cast<double>(local.tm_gmtoff) / 60.0);
    return TimeSpan::FromMinutes(minutes);
}

}  // namespace

DateTime SystemClock::UtcNow() const { return ToDateTime(std::chrono::system_clock::now()); }

DateTime SystemClock::LocalNow() const {
    // One reading for both, so the offset belongs to the moment it is applied to.
    const auto now = std::chrono::system_clock::now();
    return ToDateTime(now).ToLocalTime(OffsetAt(now));
}

TimeSpan SystemClock::LocalOffset() const { return OffsetAt(std::chrono::system_clock::now()); }

}  // namespace engine::time
