/*
 * Compares SystemClock with the C++ system clock and with fixed POSIX time zones. UtcNow and
 * LocalNow are bracketed between two readings from SystemTicksNow, so no exact time is needed. The
 * zone tests change the TZ variable of the whole process, and the fixture puts the earlier setting
 * back afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/time/system_clock.hpp"

using namespace engine::time;

namespace {

int64_t SystemTicksNow() {
    const int64_t KUnixEpochTicks = DateTime(1970, 1, 1, 0, 0, 0).Ticks();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Truncates to whole microseconds, then multiplies by 10 because a microsecond holds ten
    // ticks.
    return KUnixEpochTicks + std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count() * 10;
}

// Moves the process between fixed POSIX zones within one test and restores the previous zone.
class SystemClockInZone : public ::testing::Test {
protected:
    void SetUp() override {
        // Copies the text, since the pointer from getenv may stop being valid once setenv changes
        // TZ.
        if (const char* zone = std::getenv("TZ")) _previous = zone;
    }
    void TearDown() override {
        // An unset TZ differs from an empty one, so it is removed again rather than set to "".
        if (_previous) setenv("TZ", _previous->c_str(), 1);
        else unsetenv("TZ");
        // Makes the C library take up the restored zone for whatever runs next in this process.
        tzset();
    }
    // Only the setting changes: the clock itself must notice.
    static void UseZone(const char* zone) { setenv("TZ", zone, 1); }

private:
    std::optional<std::string> _previous;
};

}  // namespace

TEST(SystemClock, UtcNowIsTheSystemTimeInUtc) {
    const SystemClock clock;
    const int64_t before = SystemTicksNow() / 10 * 10;
    const DateTime now = clock.UtcNow();
    // One extra microsecond covers the part of the reading that truncation cut off.
    const int64_t after = SystemTicksNow() + 10;
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_GE(now.Ticks(), before);
    EXPECT_LE(now.Ticks(), after);
}

TEST_F(SystemClockInZone, LocalOffsetIsPositiveEastOfUtc) {
    const SystemClock clock;
    // POSIX zone strings count hours west of UTC: "-3" is three hours east.
    UseZone("FWE-3");
    EXPECT_EQ(clock.LocalOffset(), TimeSpan::FromHours(3));
    UseZone("FWW+5:30");
    // 5:30 west is 5 * 60 + 30 = 330 minutes, negative. The same clock object served the zone
    // before, so an offset remembered from an earlier call would fail here.
    EXPECT_EQ(clock.LocalOffset(), -TimeSpan::FromMinutes(330));
    UseZone("UTC0");
    EXPECT_EQ(clock.LocalOffset(), TimeSpan::Zero());
}

TEST_F(SystemClockInZone, LocalNowIsUtcNowMovedByTheOffset) {
    const SystemClock clock;
    UseZone("FWE-9:45");
    const int64_t before = SystemTicksNow() / 10 * 10;
    const DateTime local = clock.LocalNow();
    const int64_t after = SystemTicksNow() + 10;
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // Takes the 585 minutes of offset away again, so the local reading can be held against the UTC
    // bounds.
    const int64_t utcTicks = local.Ticks() - TimeSpan::FromMinutes(9 * 60 + 45).Ticks();
    EXPECT_GE(utcTicks, before);
    EXPECT_LE(utcTicks, after);
}
