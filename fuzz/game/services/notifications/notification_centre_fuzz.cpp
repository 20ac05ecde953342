// The desktop notification centre's file in the data folder, which a player may
// edit: whatever it holds, the centre starts (afresh when the file was unusable),
// and the file it then writes reads back as the same tray.
#include <cstddef>
#include <cstdint>

#include "engine/time/fake_clock.hpp"
#include "fuzz/support/fuzz_support.hpp"
#include "game/services/notifications/desktop_notification_centre.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using notifications::DesktopNotificationCentre;
    static const bool quiet = (fuzz::SilenceLog(), true);
    (void)quiet;
    static const fuzz::ScratchFolder folder;
    const auto file = folder.Fill(DesktopNotificationCentre::KFileName, fuzz::Text(data, size));
    const engine::time::FakeClock clock(engine::time::DateTime(2024, 3, 5, 10, 20, 30, engine::time::DateTimeKind::Utc),
                                        engine::time::TimeSpan::FromHours(2));
    const DesktopNotificationCentre loaded(file, clock);
    const DesktopNotificationCentre reloaded(file, clock);
    if (reloaded.Permission() != loaded.Permission() || reloaded.Scheduled().size() != loaded.Scheduled().size() ||
        reloaded.Delivered().size() != loaded.Delivered().size())
        fuzz::Finding("the centre's own file reads back as another tray");
    return 0;
}
