/*
 * Checks how chain feedback rows are parsed, chosen by chain length and refused when malformed.
 * Most tests parse JSON text held in the test itself, so their numbers do not depend on the
 * shipped content; the last one loads the real content folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/random.hpp"
#include "game/frame/configs/config_error.hpp"
#include "game/gameplay/chain_feedback/chain_feedback_config.hpp"

namespace {

using chain_feedback::ChainFeedbackConfig;

constexpr const char* KRows = R"({"settings": [
    {"minChainLength": 5, "coinReward": 1, "sprites": ["praise/nice"]},
    {"minChainLength": 8, "coinReward": 3, "sprites": ["praise/great", "praise/super"]},
    {"minChainLength": 12, "coinReward": 7, "sprites": ["praise/awesome"]}]})";

TEST(ChainFeedbackConfigTest, ALongerChainEarnsTheLastRowItReaches) {
    const auto config = ChainFeedbackConfig::Parse(KRows);
    EXPECT_EQ(config.MinChainLength(), 5);
    // 7 and 8 sit on either side of the second threshold: 7 still earns 1 coin, 8 earns 3. 20 lies
    // past the last row and stays on it.
    const struct {
        int chainLength;
        uint32_t coins;
    } cases[] = {{5, 1}, {7, 1}, {8, 3}, {9, 3}, {12, 7}, {20, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(config.GetChainFeedbackSettings(c.chainLength).CoinReward(), c.coins) << c.chainLength;
}

TEST(ChainFeedbackConfigTest, PicturesAreDrawnFromTheRowOnly) {
    const auto config = ChainFeedbackConfig::Parse(KRows);
    // A chain of 9 reaches the row for 8 but not the one for 12. The fixed seed repeats the same
    // 20 draws on each run.
    engine::platform::Random random(3);
    for (int i = 0; i < 20; ++i) {
        const std::string& sprite = config.GetRandomSprite(9, random);
        EXPECT_TRUE(sprite == "praise/great" || sprite == "praise/super") << sprite;
    }
}

TEST(ChainFeedbackConfigTest, PraiseThatCouldFailInAMergeIsRefusedAtStartUp) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"settings": []})", "chain_feedback.json: settings must not be empty"},
        {R"({"settings": [{"minChainLength": 5, "coinReward": 1, "sprites": []}]})",
         "chain_feedback.json: settings[0].sprites must name at least one picture"},
        {R"({"settings": [{"minChainLength": 5, "coinReward": 1, "sprites": [""]}]})",
         "chain_feedback.json: settings[0].sprites must not name an empty picture"},
    };
    for (const auto& c : cases) {
        try {
            ChainFeedbackConfig::Parse(c.text);
            // Reached only if Parse returns, so accepting a bad row counts as a failure too.
            ADD_FAILURE() << c.text;
        } catch (const configs::ConfigError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST(ChainFeedbackConfigTest, TheShippedRowsLoad) {
    EXPECT_NO_THROW(ChainFeedbackConfig::Load(std::string(FERNWICK_SOURCE_DIR) + "/content"));
}

}  // namespace
