/*
 * Reads slot machine settings through SlotsConfig::Load and Parse and compares the values, or the
 * exact error text, with what is expected. One test loads the shipped content folder; the others
 * build JSON with SlotsJson and, for the failures, mostly damage one spot of it with Without or
 * Replaced. Parse reports unusable text by throwing a ConfigError, whose wording is checked as
 * part of its behaviour.
 */
#include "game/progression/slots/slots_config.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/frame/configs/config_error.hpp"
#include "tests/game/progression/slots/slots_fixture.hpp"

namespace slots::testing {
namespace {

using R = SlotSpinResultType;

TEST(SlotsConfigTest, TheShippedContentReads) {
    const auto config = SlotsConfig::Load(std::filesystem::path(FERNWICK_SOURCE_DIR) / "content");
    EXPECT_GE(config.UnlockSlotsLevel(), 1);
    EXPECT_FALSE(config.GetSprite(SlotElementType::Spin, false).Id().empty());
    EXPECT_NE(config.GetSprite(SlotElementType::Spin, true), config.GetSprite(SlotElementType::Spin, false));
}

TEST(SlotsConfigTest, ReadsTheTutorialWeightsAndPictures) {
    const auto config = SlotsConfig::Parse(SlotsJson(R"("CoinBigThree", "Nothing")"));
    EXPECT_EQ(config.TutorialSpins(), (std::vector{R::CoinBigThree, R::Nothing}));
    EXPECT_EQ(config.GetProbability(R::Chest), 1.0f);
    // SlotsJson writes no row for Nothing, because it isn't a drawable result; asking for its
    // weight still has to answer 0 instead of failing.
    EXPECT_EQ(config.GetProbability(R::Nothing), 0.0f);
    EXPECT_EQ(config.GetSprite(SlotElementType::Chest, true).Id(), "slot/Chest/blurred");
    EXPECT_EQ(config.DistanceBetweenSlotElements(), 2.0f);
    EXPECT_EQ(config.GetMaterialAlpha(true), 0.8f);
    EXPECT_EQ(config.GetMaterialAlpha(false), 1.0f);
    EXPECT_EQ(config.GetRewardAmount(R::CoinBigTwo), 15u);
    EXPECT_EQ(config.GetRewardAmount(R::Spin), 10u);
    EXPECT_EQ(config.GetRewardAmount(R::Chest), 0u) << "one chest, no amount";
}

// EXPECT_NE records a failure and carries on, so the second check for npos is needed: erase would
// throw on that position. The text then comes back unchanged.
std::string Without(std::string text, const std::string& part) {
    const auto at = text.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    return at == std::string::npos ? text : text.erase(at, part.size());
}

// Changes the first match only, so the part has to be long enough to pick one place: "Chest" alone
// occurs in both the weight rows and the sprite rows.
std::string Replaced(std::string text, const std::string& part, const std::string& with) {
    const auto at = text.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    return at == std::string::npos ? text : text.replace(at, part.size(), with);
}

TEST(SlotsConfigTest, ContentThatCannotBeUsedNamesTheField) {
    const std::string good = SlotsJson();
    // Booster, Upgrade and Chest keep a weight of 5 here, which shows that they don't count
    // towards the total that must be above 0.
    const std::string zeroWeights = SlotsJson("", R"({"type": "CoinSmallOne", "probability": 0},
        {"type": "CoinSmallTwo", "probability": 0}, {"type": "CoinSmallThree", "probability": 0},
        {"type": "CoinBigOne", "probability": 0}, {"type": "CoinBigTwo", "probability": 0},
        {"type": "CoinBigThree", "probability": 0}, {"type": "Booster", "probability": 5},
        {"type": "Upgrade", "probability": 5}, {"type": "Chest", "probability": 5},
        {"type": "Spin", "probability": 0})");
    // Row numbers in the messages start at 0 and follow the order of the generated rows, with
    // Chest at 8 and Spin at 9. Turning the Chest row into a second Spin is therefore reported at
    // 9, where the repeat is met, not at 8, where the text was changed.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {zeroWeights, "slotProbabilities must give the coin and spin results a total weight above 0"},
        {Replaced(good, R"("Chest", "probability": 1)", R"("Chest", "probability": -1)"),
         "slotProbabilities[8].probability must be a number of at least 0"},
        {Without(good, R"(,{"type": "Spin", "probability": 1})"), "slotProbabilities has no row for Spin"},
        {Replaced(good, R"("Chest", "probability": 1)", R"("Spin", "probability": 1)"),
         "slotProbabilities[9].type repeats Spin"},
        {Replaced(good, R"("Chest", "probability": 1)", R"("Nothing", "probability": 1)"),
         "slotProbabilities[8].type names no drawable result (\"Nothing\")"},
        {SlotsJson(R"("CoinBigThree", "Jackpot")"), "tutorialSpins [1] names no result (\"Jackpot\")"},
        // A name the fuzzer found: its control byte is shown escaped, not written raw.
        {Replaced(good, R"("Chest", "probability": 1)", R"("Boost\r", "probability": 1)"),
         R"(slotProbabilities[8].type names no drawable result ("Boost\r"))"},
        {Replaced(good, R"("type": "Chest", "sprite")", R"("type": "Spin", "sprite")"),
         "slotSprites[5].type repeats Spin"},
        {Replaced(good, R"("distanceBetweenSlotElements": 2)", R"("distanceBetweenSlotElements": 0)"),
         "distanceBetweenSlotElements must be a number above 0"},
        {Replaced(good, R"("unlockSlotsLevel": 4)", R"("unlockSlotsLevel": 0)"), "unlockSlotsLevel must be at least 1 (is 0)"},
        {Replaced(good, R"("CoinBigTwo": 15)", R"("CoinBigTwo": 0)"), "rewardAmounts.CoinBigTwo must be at least 1 (is 0)"},
        {Without(good, R"(, "Spin": 10)"), "rewardAmounts.Spin is missing"},
    };
    for (const auto& c : cases) {
        try {
            SlotsConfig::Parse(c.text);
            // Reached only when Parse returns normally; without it, bad content that is accepted
            // would pass unnoticed.
            ADD_FAILURE() << "accepted, expected: " << c.message;
        } catch (const configs::ConfigError& error) {
            EXPECT_EQ(std::string(error.what()), std::string("slots.json: ") + c.message);
        }
    }
}

}  // namespace
}  // namespace slots::testing
