/*
 * Builds the slots settings text that the tests parse, generating its rows from the game's own
 * lists of results and element types so that each listed one has an entry.
 */
#include "tests/game/progression/slots/slots_fixture.hpp"

#include "game/progression/slots/slot_element_extensions.hpp"

namespace slots::testing {

std::string SlotsJson(const std::string& tutorialSpins, const std::string& weights) {
    std::string rows = weights;
    // An empty string selects the default rows, so a caller can't ask for an empty weight list
    // this way.
    if (rows.empty()) {
        for (const auto result : DrawableResults()) {
            if (!rows.empty()) rows += ",";
            rows += R"({"type": ")" + std::string(NameOf(result)) + R"(", "probability": 1})";
        }
    }
    std::string sprites;
    for (const auto type : AllSlotElementTypes()) {
        if (!sprites.empty()) sprites += ",";
        const std::string name(NameOf(type));
        sprites += R"({"type": ")" + name + R"(", "sprite": "slot/)" + name + R"(", "blurredSprite": "slot/)" + name +
                   R"(/blurred"})";
    }
    // The pieces are pasted in unescaped, and tests search for exact parts of this text, so its
    // spacing matters as much as its values.
    return R"({"distanceBetweenSlotElements": 2, "unlockSlotsLevel": 4, "blurredSpriteAlpha": 0.8,
               "tutorialSpins": [)" +
           tutorialSpins + R"(], "slotProbabilities": [)" + rows + R"(],
               "rewardAmounts": {"CoinSmallOne": 1, "CoinSmallTwo": 3, "CoinSmallThree": 50, "CoinBigOne": 5,
                                 "CoinBigTwo": 15, "CoinBigThree": 150, "Upgrade": 50, "Spin": 10},
               "slotSprites": [)" + sprites + "]}";
}

}  // namespace slots::testing
