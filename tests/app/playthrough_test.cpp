// A new game played through every level of the shipped content with real input,
// in-process on the real program: consent, the welcome screen, the map, every
// level's board with whatever its tutorials raise, every level-won panel and the
// chapter ends. Every feature must keep it green.
#include <gtest/gtest.h>

#include <iostream>

#include "app/application.hpp"
#include "game/gameplay/config/level_config.hpp"
#include "tests/app/fernwick_run.hpp"
#include "tests/app/game_player.hpp"

namespace app_tests {
namespace {

app::Options Headless(const FernwickDevice& device) {
    app::Options options;
    options.dataDir = device.DataFolder().string();
    options.headless = true;
    options.fixedStep = true;
    options.seed = 7;
    options.contentDir = (std::filesystem::path(FERNWICK_SOURCE_DIR) / "content").string();
    return options;
}

TEST(Playthrough, ANewGameIsPlayedToItsLastLevel) {
    FernwickDevice device("Playthrough");
    int lastLevel = 0;
    {
        app::Application application(Headless(device));
        lastLevel = application.Game().Application().Resolve<configs::LevelConfig>()->MaxLevel();
        GamePlayer player(application, {});
        const auto outcome = player.PlayThrough(lastLevel);
        for (const auto& [level, chains] : outcome.chainsPerLevel)
            std::cout << "level " << level << ": " << chains << " chains\n";
        ASSERT_EQ(outcome.failure, "");
        for (int level = 1; level <= lastLevel; ++level) ASSERT_TRUE(outcome.chainsPerLevel.contains(level)) << level;
    }
    // Quitting saved the whole road.
    EXPECT_EQ(device.ReadJson("savegame.json")["Progress"]["HighestUnlockedLevel"], lastLevel + 1);
}

}  // namespace
}  // namespace app_tests
