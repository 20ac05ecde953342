// The save file as the game loads it at start: read, parsed, migrated, checked and
// normalised, or kept aside for a new game. Whatever the file held, loading ends in a
// game, and the file the game then writes loads again as the same game.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "engine/rx/subject.hpp"
#include "engine/time/fake_clock.hpp"
#include "fuzz/support/fuzz_support.hpp"
#include "game/frame/savegame/savegame_service.hpp"

namespace {

using savegame::SavegameService;

const fuzz::ScratchFolder& Folder() {
    static const fuzz::ScratchFolder folder;
    return folder;
}

struct Device {
    engine::time::FakeClock clock{engine::time::DateTime(2024, 3, 5, 10, 20, 30, engine::time::DateTimeKind::Utc),
                                  engine::time::TimeSpan::FromHours(2)};
    engine::rx::Subject<bool> paused;
    engine::rx::Subject<engine::rx::Unit> quit;

    // What the shipped elements allow (composition::MaxSavedElementLevel).
    static constexpr int KMaxElementLevel = 19;

    SavegameService Load() const {
        return SavegameService(Folder().Path().string(), clock, paused.AsObservable(), quit.AsObservable(),
                               KMaxElementLevel);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::SilenceLog(), true);
    (void)quiet;
    Folder().Fill(SavegameService::KFileName, fuzz::Text(data, size));
    const Device device;
    SavegameService loaded = device.Load();
    const std::filesystem::path broken = loaded.SavegamePath() + ".broken";
    std::filesystem::remove(broken);

    SavegameService reloaded = device.Load();
    if (std::filesystem::exists(broken)) fuzz::Finding("the game's own save file was not loaded");
    if (!(reloaded.GetSavegame() == loaded.GetSavegame())) fuzz::Finding("the save file loads as another game");
    return 0;
}
