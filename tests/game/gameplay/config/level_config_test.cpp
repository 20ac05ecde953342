/*
 * Checks how levels, counted from 1 across the whole game, map to chapters of seven, and how their
 * settings and pictures are found. The settings tests use a generated configuration in which
 * names, amounts and picture keys carry the level or chapter number, so a wrong lookup shows at
 * once. The picture test counts how many sprites are really made, to show when a load is shared
 * and when it is repeated.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/asset_loader.hpp"
#include "game/gameplay/config/level_config.hpp"

using namespace configs;

namespace {

LevelConfig MakeLevelConfig(int chapters) {
    std::vector<ChapterSettings> settings;
    int level = 1;
    for (int chapter = 1; chapter <= chapters; ++chapter) {
        std::vector<LevelSettings> levels;
        // Only index starts again with each chapter, while level runs on. The first entry of
        // chapter 2 is therefore "Level 8", with the key "background/level/8".
        for (int index = 0; index < LevelConfig::LevelsPerChapter; ++index, ++level)
            levels.emplace_back("Level " + std::to_string(level), 2 + level, level, "",
                                "background/level/" + std::to_string(level));
        settings.emplace_back("Chapter " + std::to_string(chapter),
                              ChapterAssets{"", "", "wallpaper/" + std::to_string(chapter) + "/-1", "", ""},
                              std::move(levels));
    }
    return LevelConfig(std::move(settings));
}

}  // namespace

TEST(LevelConfigTest, MapsLevelsToChaptersAndIndexes) {
    struct Case {
        int level, chapter, index;
        bool last;
    };
    // Levels 7, 14 and 21 close their chapters, and 8 and 15 open the next. Level 0 is a multiple
    // of seven as well, but belongs to chapter 0 with index -1 and must not count as a last level.
    for (const Case& c : {Case{1, 1, 0, false}, Case{7, 1, 6, true}, Case{8, 2, 0, false}, Case{14, 2, 6, true},
                          Case{15, 3, 0, false}, Case{21, 3, 6, true}, Case{0, 0, -1, false}}) {
        EXPECT_EQ(LevelConfig::LevelToChapter(c.level), c.chapter) << c.level;
        EXPECT_EQ(LevelConfig::LevelToLevelIndexInChapter(c.level), c.index) << c.level;
        EXPECT_EQ(LevelConfig::IsLastLevelInChapter(c.level), c.last) << c.level;
    }
}

TEST(LevelConfigTest, FindsEachLevelsSettingsAndRefusesLevelsOutsideTheChapters) {
    const LevelConfig config = MakeLevelConfig(3);
    EXPECT_EQ(config.MaxLevel(), 21);
    EXPECT_EQ(config.Chapters().size(), 3u);
    EXPECT_EQ(config.GetLevelSettings(15).LevelName(), "Level 15");
    EXPECT_EQ(config.GetLevelSettings(15).TargetAmount(), 15);
    EXPECT_EQ(config.GetChapterSettings(3).ChapterName(), "Chapter 3");
    // Three chapters end at level 21, so 22 is the first level past the end; 0 and -3 cover the
    // lower side.
    for (int level : {0, -3, 22}) EXPECT_THROW(config.GetLevelSettings(level), std::out_of_range) << level;
    EXPECT_THROW(config.GetChapterSettings(4), std::out_of_range);
    // Within a chapter the levels are indexed from 0 to 6, so 7 is one too many.
    EXPECT_THROW(config.GetChapterSettings(1).GetLevelSettings(7), std::out_of_range);
}

TEST(LevelConfigTest, NewRecordsAreEmptyAndTheSevenLevelCheckCounts) {
    EXPECT_EQ(LevelSettings().LevelName(), "");
    EXPECT_EQ(LevelSettings().TargetLevel(), 0);
    EXPECT_EQ(ChapterSettings().ChapterName(), "");
    // The check looks at the number of entries alone: seven blank records pass.
    EXPECT_TRUE(ChapterSettings::MustBeSevenLevels(std::vector<LevelSettings>(7)));
    EXPECT_FALSE(ChapterSettings::MustBeSevenLevels(std::vector<LevelSettings>(6)));
}

TEST(LevelConfigTest, PictureLoadsAreReusedWhileValid) {
    engine::assets::AssetLoader loader;
    int made = 0;
    // Counts the sprites produced. Equal handles alone would not show whether a picture had been
    // made twice.
    const auto provider = [&](const std::string&) -> std::optional<engine::gfx::Sprite> {
        ++made;
        return engine::gfx::Sprite{};
    };
    // The two prefixes cover the keys that MakeLevelConfig builds, such as "background/level/2"
    // and "wallpaper/1/-1".
    loader.RegisterProvider<engine::gfx::Sprite>("background/", provider);
    loader.RegisterProvider<engine::gfx::Sprite>("wallpaper/", provider);
    const LevelConfig config = MakeLevelConfig(1);

    const auto first = config.GetLevelSettings(2).BackgroundSprite(loader);
    EXPECT_EQ(config.GetLevelSettings(2).BackgroundSprite(loader), first);
    const auto live = config.GetChapterSettings(1).LiveWallpaperBg(loader);
    EXPECT_EQ(config.GetChapterSettings(1).LiveWallpaperBg(loader), live);
    // The counts are read after Update has let the loader finish its requests. Four requests for
    // two pictures must have made just two sprites.
    loader.Update();
    EXPECT_TRUE(first.Succeeded());
    EXPECT_EQ(made, 2);

    // Releasing ends the validity of the first handle, so the next request must start a new load
    // instead of returning the old one. That brings the count from 2 to 3.
    loader.Release(first);
    const auto again = config.GetLevelSettings(2).BackgroundSprite(loader);
    EXPECT_NE(again, first);
    loader.Update();
    EXPECT_EQ(made, 3);
}
