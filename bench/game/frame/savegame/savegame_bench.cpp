#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/rx/subject.hpp"
#include "engine/time/fake_clock.hpp"
#include "game/frame/savegame/savegame_service.hpp"

namespace {

using engine::time::DateTime;
using engine::time::DateTimeKind;
using engine::time::TimeSpan;

// A fresh folder, gone with the bench that uses it.
struct ScratchFolder {
    ScratchFolder() { std::filesystem::remove_all(path); }
    ~ScratchFolder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "fernwick_bench_savegame";
};

// A save service over a file with `levels` level-statistics entries beside a
// played board, wallpapers, boosters and quests.
class SaveBench {
public:
    SaveBench(int levels, savegame::SaveWriting writing)
        : service(folder.path.string(), clock, paused.AsObservable(), quit.AsObservable(), KHighestElementLevel, writing) {
        auto& root = service.GetSavegame();
        for (int level = 1; level <= levels; ++level)
            root.Statistics.Levels.push_back({level, 1.25f * static_cast<float>(level)});
        for (int chapter = 1; chapter <= 3; ++chapter)
            for (int index = -1; index < 7; ++index) root.Collection.CollectedWallpapers.push_back({chapter, index, 2});
        root.Inventory.Boosters = {{0, 3}, {1, 1}, {2, 4}, {3, 2}};
        root._quests.ActiveQuests = {{1, 4, {}}, {7, 0, {}}, {12, 9, {}}};
        for (auto& row : root.Board->Rows) row.Elements = {3, 4, 5, 6, 7};
    }

    static constexpr int KHighestElementLevel = 15;
    const ScratchFolder folder;  // declared first: removed once the service has written
    engine::time::FakeClock clock{DateTime(2024, 3, 5, 10, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(2)};
    engine::rx::Subject<bool> paused;
    engine::rx::Subject<engine::rx::Unit> quit;
    savegame::SavegameService service;
};

// One save written at once, callbacks included: what going to the background costs.
void SaveWithLevelStatistics(benchmark::State& state) {
    SaveBench bench(static_cast<int>(state.range(0)), savegame::SaveWriting::AtOnce);
    for (auto _ : state) bench.service.Save(false);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(bench.service.SavegamePath()));
}
BENCHMARK(SaveWithLevelStatistics)->Arg(21)->Arg(1000)->Unit(benchmark::kMicrosecond);

// What a save costs the frame as the game saves: two saves asked for in a frame
// (a chain's), then the frame's tick, which copies the root for the writer that
// makes the text and writes it. Between frames, off the clock, the write lands.
void SaveOnceAFrameFrameCost(benchmark::State& state) {
    SaveBench bench(static_cast<int>(state.range(0)), savegame::SaveWriting::OncePerFrame);
    bench.service.Initialize();
    for (auto _ : state) {
        bench.service.Save(false);
        bench.service.Save(false);
        bench.service.Tick();
        state.PauseTiming();
        bench.paused.OnNext(true);  // waits for the write, then writes once more at once
        state.ResumeTiming();
    }
}
BENCHMARK(SaveOnceAFrameFrameCost)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace
