/*
 * Checks the map's marker settings twice over: the shipped map.json has to load and name sprites
 * the art kit can supply, and broken input has to end in a ConfigError. The same sprite getters
 * and the same parser serve the map scene.
 */
#include "game/progression/map/map_config.hpp"

#include <gtest/gtest.h>

#include "engine/assets/art_kit.hpp"
#include "game/frame/configs/config_error.hpp"

namespace chapter_map {
namespace {

TEST(MapConfigTest, TheShippedMarkersArePicturesOfTheArtKit) {
    const auto config = MapConfig::Load(std::filesystem::path(FERNWICK_SOURCE_DIR) / "content");
    engine::assets::ArtKit art;
    for (const auto* reference :
         {&config.LevelCurrentSprite(), &config.LevelCompleteSprite(), &config.LevelLockedSprite()})
        EXPECT_TRUE(art.Sprite(reference->Id())) << reference->Id();
    EXPECT_NE(config.LevelCurrentSprite(), config.LevelCompleteSprite());
    EXPECT_NE(config.LevelCompleteSprite(), config.LevelLockedSprite());
}

TEST(MapConfigTest, AMissingOrBadFieldNamesTheFileAndTheField) {
    try {
        // Only levelCompleteSprite is wrong, a number in place of text, so the message has to
        // single out that field.
        MapConfig::Parse(R"({"levelCurrentSprite": "a", "levelCompleteSprite": 3, "levelLockedSprite": "c"})");
        FAIL() << "no error";
    } catch (const configs::ConfigError& error) {
        EXPECT_STREQ(error.what(), "map.json: levelCompleteSprite must be text");
    }
    EXPECT_THROW(MapConfig::Parse(R"({"levelCurrentSprite": "a", "levelCompleteSprite": "b"})"), configs::ConfigError);
    EXPECT_THROW(MapConfig::Load(std::filesystem::temp_directory_path() / "fernwick_no_content"), configs::ConfigError);
}

}  // namespace
}  // namespace chapter_map
