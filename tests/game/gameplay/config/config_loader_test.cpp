/*
 * Checks the loading of the level, element and game configuration, both as shipped and when
 * damaged. The shipped files must load and also keep the rules that make the game playable, such
 * as a rising difficulty curve. For the error cases a shipped file is read as JSON, edited in one
 * place and parsed again from text, so each message can be traced to a single change. Loader
 * failures are expected as ConfigError, whatever caused them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/frame/configs/config_error.hpp"
#include "game/gameplay/config/config_loader.hpp"

using namespace configs;
using Json = nlohmann::json;

namespace {

const std::filesystem::path KContent = std::filesystem::path(FERNWICK_SOURCE_DIR) / "content";

// Returns a fresh document on each call, so a test can edit it freely without touching the file or
// another case.
Json ShippedJson(const char* file) {
    std::ifstream stream(KContent / file);
    return Json::parse(stream);
}

}  // namespace

TEST(ConfigLoaderTest, TheShippedContentLoadsWithARisingCurve) {
    const LevelConfig levels = ConfigLoader::LoadLevelConfig(KContent);
    ASSERT_EQ(levels.Chapters().size(), 3u);
    // The connect tutorial: five level-1 elements make one level-3 element; the row,
    // the three level-3 elements of the diagonal board and the diagonal make the goal.
    EXPECT_EQ(levels.GetLevelSettings(1).TargetLevel(), 3);
    // The row gives 1, the diagonal board already holds 3 and the diagonal gives 1: 1 + 3 + 1 = 5.
    EXPECT_EQ(levels.GetLevelSettings(1).TargetAmount(), 5);
    for (int level = 2; level <= levels.MaxLevel(); ++level) {
        const auto& previous = levels.GetLevelSettings(level - 1);
        const auto& current = levels.GetLevelSettings(level);
        EXPECT_GE(current.TargetLevel(), previous.TargetLevel()) << level;
        // The amount may fall when the target level rises, since a higher element takes more
        // merging. With the same target level it has to grow strictly, or the next level would be
        // no harder.
        if (current.TargetLevel() == previous.TargetLevel()) {
            EXPECT_GT(current.TargetAmount(), previous.TargetAmount()) << level;
        }
        EXPECT_FALSE(current.LevelName().empty()) << level;
    }

    const ElementsConfig elements = ConfigLoader::LoadElementsConfig(KContent);
    EXPECT_EQ(elements.TierCount(), 3);
    EXPECT_GT(elements.GetCombineAnimationSettings().CombineTime(), 0.0f);
    EXPECT_GT(elements.GetDropAnimationSettings().DropTime(), 0.0f);
    for (const auto& tier : elements.Tiers()) {
        EXPECT_FALSE(tier.Name().empty());
        EXPECT_FALSE(tier.Description().empty());
    }
    // Every target level can be drawn.
    for (const auto& chapter : levels.Chapters())
        for (const auto& level : chapter.Levels()) EXPECT_LE(level.TargetLevel(), elements.ElementsCount());
    // Past the tutorial no refill can drop a target element onto the board (refills
    // reach two above the minimum level, which each upgrade unlocked so far raises):
    // the player has to merge every one of them.
    for (int level = 2; level <= levels.MaxLevel(); ++level) {
        // Counts up past each upgrade unlocked by this level. With none unlocked the minimum stays
        // 1, refills reach 3 and the target must be at least 4; with one unlocked the target must
        // be at least 5.
        int highestMinimum = 1;
        while (elements.GetElementUpgradeUnlockLevel(highestMinimum) <= level) ++highestMinimum;
        EXPECT_GT(levels.GetLevelSettings(level).TargetLevel(), highestMinimum + 2) << level;
    }

    EXPECT_TRUE(ConfigLoader::LoadGameConfig(KContent).LimitMaxValueToTarget());
}

TEST(ConfigLoaderTest, OptionalFieldsTakeTheirCodeDefaults) {
    Json elements = ShippedJson("elements.json");
    // Replaces the whole object, so every drop setting but dropTime is absent. dropTime has to
    // stay because it has no default: leaving it out is an error.
    elements["dropAnimation"] = {{"dropTime", 0.1}};
    elements["waveAnimation"] = Json::object();
    // Removes a single field, which shows that a default also applies when the rest of the object
    // is present.
    elements["combineAnimation"].erase("combineEase");
    const ElementsConfig config = ConfigLoader::ParseElementsConfig(elements.dump());
    EXPECT_EQ(config.GetDropAnimationSettings().BounceTime(), 0.15f);
    EXPECT_EQ(config.GetWaveAnimationSettings().InitialDelay(), 0.3f);
    EXPECT_EQ(config.GetCombineAnimationSettings().CombineEase(), engine::tween::Ease::InOutSine);
    EXPECT_TRUE(ConfigLoader::ParseGameConfig("{}").LimitMaxValueToTarget());
}

TEST(ConfigLoaderTest, BadContentStopsWithOneErrorNamingTheFileAndField) {
    // The edit damages one thing in an otherwise valid document, and the message is the full
    // expected text, including the path with its zero-based indexes.
    struct Case {
        const char* file;
        std::function<void(Json&)> edit;
        const char* message;
    };
    const std::vector<Case> cases{
        {"levels.json", [](Json& d) { d["chapters"] = Json::array(); }, "levels.json: chapters must not be empty"},
        {"levels.json", [](Json& d) { d.erase("chapters"); }, "levels.json: chapters is missing"},
        {"levels.json", [](Json& d) { d["chapters"][1]["levels"].erase(6); },
         "levels.json: chapters[1].levels must hold exactly 7 entries (holds 6)"},
        {"levels.json", [](Json& d) { d["chapters"][2]["levels"][3]["targetLevel"] = 1; },
         "levels.json: chapters[2].levels[3].targetLevel must be at least 2 (is 1)"},
        {"levels.json", [](Json& d) { d["chapters"][0]["levels"][0]["targetAmount"] = 0; },
         "levels.json: chapters[0].levels[0].targetAmount must be at least 1 (is 0)"},
        {"levels.json", [](Json& d) { d["chapters"][0]["chapterName"] = 5; },
         "levels.json: chapters[0].chapterName must be text"},
        {"elements.json", [](Json& d) { d["tiers"] = Json::array(); }, "elements.json: tiers must not be empty"},
        {"elements.json", [](Json& d) { d["tiers"][2]["elements"].push_back(d["tiers"][2]["elements"][0]); },
         "elements.json: tiers[2].elements must hold exactly 5 entries (holds 6)"},
        {"elements.json", [](Json& d) { d["combineAnimation"]["combineTime"] = 0; },
         "elements.json: combineAnimation.combineTime must be a number above 0"},
        {"elements.json", [](Json& d) { d["dropAnimation"].erase("dropTime"); },
         "elements.json: dropAnimation.dropTime is missing"},
        {"elements.json", [](Json& d) { d["waveAnimation"]["moveUpEase"] = "Bouncy"; },
         "elements.json: waveAnimation.moveUpEase names no known ease (\"Bouncy\")"},
        {"game.json", [](Json& d) { d["limitMaxValueToTarget"] = "yes"; },
         "game.json: limitMaxValueToTarget must be true or false"},
    };
    for (const Case& c : cases) {
        // Read again for each case; with a shared document the edits would pile up and an earlier
        // error could hide the one being tested.
        Json document = ShippedJson(c.file);
        c.edit(document);
        const std::string file = c.file;
        try {
            // The file name picks the parser. A case with any other name would reach no parser and
            // end in the failure below.
            if (file == "levels.json") ConfigLoader::ParseLevelConfig(document.dump());
            if (file == "elements.json") ConfigLoader::ParseElementsConfig(document.dump());
            if (file == "game.json") ConfigLoader::ParseGameConfig(document.dump());
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const ConfigError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    // Broken syntax and a missing folder must also surface as ConfigError, not as an exception of
    // the JSON or file library.
    EXPECT_THROW(ConfigLoader::ParseLevelConfig("{not json"), ConfigError);
    EXPECT_THROW(ConfigLoader::LoadLevelConfig(KContent / "missing"), ConfigError);
}

TEST(ConfigLoaderTest, ContentNestedTooDeeplyOrThatIsNoFileStopsWithOneErrorNamingTheFile) {
    // The brackets balance, so this is well-formed JSON and only its depth, far beyond the limit
    // of 64, gives a reason to refuse it.
    const std::string deep = R"({"chapters":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}";
    try {
        ConfigLoader::ParseLevelConfig(deep);
        ADD_FAILURE() << "deep content was accepted";
    } catch (const ConfigError& error) {
        EXPECT_EQ(std::string(error.what()), "levels.json: JSON nested deeper than 64 levels");
    }

    const auto folder = std::filesystem::path(::testing::TempDir()) / "fernwick_config_pipe";
    // The folder name is fixed, so a run that stopped early may have left it behind; mkfifo fails
    // if the path already exists.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Opening a pipe for reading blocks until something opens it for writing. The loader therefore
    // has to look at the kind of file before it opens it, or this test would hang instead of
    // failing.
    ASSERT_EQ(::mkfifo((folder / "levels.json").c_str(), 0600), 0);
    try {
        ConfigLoader::LoadLevelConfig(folder);  // used to wait for a writer for ever
        ADD_FAILURE() << "a pipe was read as content";
    } catch (const ConfigError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "levels.json: Cannot read " + (folder / "levels.json").string() + ": it is not a regular file");
    }
    // Also reached when a check above failed, since those checks record the failure and carry on.
    std::filesystem::remove_all(folder);
}
