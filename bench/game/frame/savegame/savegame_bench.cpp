#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/rx/subject.hpp"
#include "engine/time/fake_clock.hpp"
#include "game/frame/savegame/savegame_service.hpp"

namespace {

using engine::time::DateTime;
using engine::time::DateTimeKind;
using engine::time::TimeSpan;

// One save, callbacks included, of a file with `levels` level-statistics entries
// beside a played board, wallpapers, boosters and quests.
void SaveWithLevelStatistics(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "fernwick_bench_savegame";
    std::filesystem::remove_all(folder);
    engine::time::FakeClock clock(DateTime(2024, 3, 5, 10, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(2));
    engine::rx::Subject<bool> paused;
    engine::rx::Subject<engine::rx::Unit> quit;
    constexpr int KHighestElementLevel = 15;
    savegame::SavegameService service(folder.string(), clock, paused.AsObservable(), quit.AsObservable(),
                                      KHighestElementLevel);

    auto& root = service.GetSavegame();
    for (int level = 1; level <= state.range(0); ++level)
        root.Statistics.Levels.push_back({level, 1.25f * static_cast<float>(level)});
    for (int chapter = 1; chapter <= 3; ++chapter)
        for (int index = -1; index < 7; ++index) root.Collection.CollectedWallpapers.push_back({chapter, index, 2});
    root.Inventory.Boosters = {{0, 3}, {1, 1}, {2, 4}, {3, 2}};
    root._quests.ActiveQuests = {{1, 4, {}}, {7, 0, {}}, {12, 9, {}}};
    for (auto& row : root.Board->Rows) row.Elements = {3, 4, 5, 6, 7};

    for (auto _ : state) service.Save(false);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(service.SavegamePath()));
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(SaveWithLevelStatistics)->Arg(21)->Arg(1000)->Unit(benchmark::kMicrosecond);
