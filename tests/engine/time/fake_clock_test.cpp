/*
 * Checks a clock whose time moves only when a test moves it. It holds a UTC moment and a zone
 * offset and derives local time from the two, so changing the zone leaves the UTC moment alone.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/time/fake_clock.hpp"

using namespace engine::time;

namespace {

// Half an hour before midnight UTC, so one hour east is already the next day and mixing up the two
// clocks shows in the date.
const DateTime KStart(2024, 3, 30, 23, 30, 0, DateTimeKind::Utc);

}  // namespace

TEST(FakeClock, StandsStillAndShowsTheSameMomentOnBothClocks) {
    FakeClock fake(KStart, TimeSpan::FromHours(1));
    const IDeviceClock& clock = fake;
    EXPECT_EQ(clock.UtcNow(), KStart);
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(clock.LocalNow(), DateTime(2024, 3, 31, 0, 30, 0));
    EXPECT_EQ(clock.LocalNow().Kind(), DateTimeKind::Local);
    EXPECT_EQ(clock.LocalOffset(), TimeSpan::FromHours(1));
    EXPECT_EQ(clock.UtcNow(), KStart);
}

TEST(FakeClock, AdvancesJumpsBackAndChangesZone) {
    FakeClock clock(KStart, TimeSpan::FromHours(1));
    // 23:30 plus 90 minutes passes midnight and gives 01:00 on the 31st.
    clock.Advance(TimeSpan::FromMinutes(90));
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 3, 31, 1, 0, 0));

    // The user sets the device clock back a day: time runs backwards.
    clock.Advance(-TimeSpan::FromDays(1));
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 3, 30, 1, 0, 0));
    // A moment of unspecified kind is accepted and taken as UTC, as the Kind check below shows.
    clock.SetUtcNow(DateTime(2020, 1, 1, 0, 0, 0));
    EXPECT_EQ(clock.UtcNow(), DateTime(2020, 1, 1, 0, 0, 0));
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);

    // Flying west across zones: the UTC moment stays, the local day goes back.
    clock.SetLocalOffset(-TimeSpan::FromHours(10));
    EXPECT_EQ(clock.UtcNow(), DateTime(2020, 1, 1, 0, 0, 0));
    // Midnight on 1 January less ten hours is 14:00 on the last day of 2019.
    EXPECT_EQ(clock.LocalNow(), DateTime(2019, 12, 31, 14, 0, 0));
    EXPECT_EQ(clock.LocalOffset(), -TimeSpan::FromHours(10));
}

TEST(FakeClock, LocalNowClampsAtTheEndsOfTheRange) {
    FakeClock clock(DateTime::MinValue(DateTimeKind::Utc), -TimeSpan::FromHours(3));
    EXPECT_EQ(clock.LocalNow().Ticks(), 0);
    clock.SetUtcNow(DateTime::MaxValue(DateTimeKind::Utc));
    clock.SetLocalOffset(TimeSpan::FromHours(3));
    EXPECT_EQ(clock.LocalNow().Ticks(), DateTime::KMaxTicks);
}

TEST(FakeClock, RejectsLocalMomentsBadZonesAndMovesPastTheRange) {
    EXPECT_THROW(FakeClock(DateTime(KStart.Ticks(), DateTimeKind::Local)), std::invalid_argument);
    // Fifteen hours is beyond the 14-hour limit on offsets, and the 90 seconds tried below are not
    // whole minutes.
    EXPECT_THROW(FakeClock(KStart, TimeSpan::FromHours(15)), std::invalid_argument);
    FakeClock clock(KStart);
    EXPECT_THROW(clock.SetUtcNow(DateTime(KStart.Ticks(), DateTimeKind::Local)), std::invalid_argument);
    EXPECT_THROW(clock.SetLocalOffset(TimeSpan::FromSeconds(90)), std::invalid_argument);
    // The refused offset must leave the old zone in place.
    EXPECT_EQ(clock.LocalOffset(), TimeSpan::Zero());
    clock.SetUtcNow(DateTime::MaxValue());
    EXPECT_THROW(clock.Advance(TimeSpan(1)), std::out_of_range);
    // The failed Advance must likewise leave the moment unchanged and not half moved.
    EXPECT_EQ(clock.UtcNow(), DateTime::MaxValue());
}
