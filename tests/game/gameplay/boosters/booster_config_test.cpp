/*
 * Loads the shipped booster catalogue and checks its rows, then breaks copies of it in one place
 * at a time and expects the parser to refuse them. The refusals are compared by their full text,
 * because the message has to lead to the faulty row and field. A broken copy goes from parsed JSON
 * through an edit and back to text, so it takes the same way through Parse as a file's contents.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/art_kit.hpp"
#include "engine/platform/text_file.hpp"
#include "game/gameplay/boosters/booster_config.hpp"
#include "game/gameplay/boosters/booster_names.hpp"
#include "game/frame/configs/config_error.hpp"

namespace {

using boosters::BoosterConfig;
using boosters::BoosterType;
using Json = nlohmann::json;

const std::filesystem::path KContent = std::filesystem::path(FERNWICK_SOURCE_DIR) / "content";

// Parsed anew at each call, so a case edits its own copy.
Json Shipped() { return Json::parse(engine::platform::ReadTextFile(KContent / BoosterConfig::KFile).value()); }

TEST(BoosterConfigTest, TheShippedCatalogueHasARowForEveryBoosterWithItsOwnPicture) {
    const BoosterConfig config = BoosterConfig::Load(KContent);
    engine::assets::ArtKit art;
    std::vector<std::string> sprites;
    for (const BoosterType type : boosters::KBoosterTypes) {
        const auto& row = config.GetBoosterSettings(type);
        EXPECT_EQ(row.Type(), type);
        EXPECT_FALSE(row.Name().empty());
        EXPECT_FALSE(row.Description().empty());
        EXPECT_GT(row.Cost(), 0u);
        EXPECT_GT(row.UnlockLevel(), 1) << "level 1 belongs to the connect tutorial";
        EXPECT_TRUE(art.Sprite(row.Sprite().Id())) << row.Sprite().Id();
        // Counted before the id is added, so a picture shared by two boosters fails at the second
        // one.
        EXPECT_EQ(std::ranges::count(sprites, row.Sprite().Id()), 0);
        sprites.push_back(row.Sprite().Id());
    }
}

// One way to break the catalogue: a name for the test, the edit, and the whole message expected.
struct BadCatalogue {
    const char* what;
    std::function<void(Json&)> edit;
    const char* error;
};

class BoosterConfigRejects : public ::testing::TestWithParam<BadCatalogue> {};

TEST_P(BoosterConfigRejects, AFileWhoseRowsDoNotNameEveryBoosterOnce) {
    Json json = Shipped();
    GetParam().edit(json);
    try {
        BoosterConfig::Parse(json.dump());
        // Reached when Parse returns without throwing.
        FAIL() << "accepted";
    } catch (const configs::ConfigError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().error);
    }
}

// Turning row 3 into a second Swap also leaves Combine without a row, and the repeat is what gets
// reported. The control byte literal is split because a hex escape would otherwise swallow the f
// that follows; the message shows the byte escaped.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoosterConfigRejects,
    ::testing::Values(
        BadCatalogue{"missing row", [](Json& j) { j["boosters"].erase(3); },
                     "boosters.json: boosters has no row for Combine"},
        BadCatalogue{"repeated row", [](Json& j) { j["boosters"][3]["type"] = "Swap"; },
                     "boosters.json: boosters[3].type repeats the row of Swap"},
        BadCatalogue{"unknown type", [](Json& j) { j["boosters"][1]["type"] = "Shuffle"; },
                     "boosters.json: boosters[1].type names no booster (\"Shuffle\")"},
        BadCatalogue{"type with a control byte", [](Json& j) { j["boosters"][1]["type"] = "Shuf\x01" "fle"; },
                     R"(boosters.json: boosters[1].type names no booster ("Shuf\u0001fle"))"},
        BadCatalogue{"negative cost", [](Json& j) { j["boosters"][0]["cost"] = -5; },
                     "boosters.json: boosters[0].cost must be at least 0 (is -5)"},
        BadCatalogue{"no unlock level", [](Json& j) { j["boosters"][2].erase("unlockLevel"); },
                     "boosters.json: boosters[2].unlockLevel is missing"}),
    [](const auto& info) {
        std::string name = info.param.what;
        // Test names may hold letters, digits and underscores, so the spaces have to go.
        std::ranges::replace(name, ' ', '_');
        return name;
    });

TEST(BoosterConfigTest, AskingForATypeOutsideTheCatalogueThrows) {
    const BoosterConfig config = BoosterConfig::Load(KContent);
    EXPECT_THROW(config.GetBoosterSettings(static_cast<BoosterType>(7)), std::out_of_range);
}

}  // namespace
