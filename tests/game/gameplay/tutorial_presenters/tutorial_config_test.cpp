/*
 * Checks how the tutorial config picks a booster's text and how it reports a text that is not
 * there. The lookup runs on the fixture's made-up texts, while loading is tried on the real
 * content directory and on a deliberately incomplete JSON string.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/frame/configs/config_error.hpp"
#include "game/gameplay/tutorial/tutorial_config.hpp"
#include "tests/game/gameplay/tutorial_presenters/presenters_fixture.hpp"

namespace tutorial_presenters {
namespace {

using boosters::BoosterType;

TEST(TutorialConfigTest, EachBoosterHasItsTextAndSwapNone) {
    const auto config = testing::Texts();
    const struct {
        BoosterType type;
        bool shop;
        const char* text;
    } cases[] = {{BoosterType::Organize, true, "shop"},   {BoosterType::Organize, false, "organize"},
                 {BoosterType::Evolve, true, "evolve"},   {BoosterType::Combine, false, "combine"},
                 {BoosterType::Swap, true, ""},           {BoosterType::Swap, false, ""},
                 {static_cast<BoosterType>(9), false, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(config.GetBoosterTutorialText(c.type, c.shop), c.text) << static_cast<int>(c.type) << c.shop;
}

TEST(TutorialConfigTest, TheShippedTextsLoadAndAMissingOneIsNamed) {
    EXPECT_NO_THROW(tutorial::TutorialConfig::Load(std::string(FERNWICK_SOURCE_DIR) + "/content"));
    try {
        // Only the first text is present, so the error has to name the next one,
        // connectDiagonalText, together with the file.
        tutorial::TutorialConfig::Parse(R"({"connectHorizontalText": "hi"})");
        // Reached only when Parse returns normally. The try block is used in place of a plain
        // throw check because the message itself is examined.
        ADD_FAILURE();
    } catch (const configs::ConfigError& error) {
        EXPECT_NE(std::string(error.what()).find("tutorial.json: connectDiagonalText"), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace tutorial_presenters
