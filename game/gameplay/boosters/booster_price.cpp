/*
 * Picks between zero and the configured cost from the tutorial's progress. With a cost of 50,
 * unfinished Swap gives 0 and finished Swap 50, while Organize gives 50 in both cases.
 */
#include "game/gameplay/boosters/booster_price.hpp"

namespace boosters {

uint32_t BoosterPrice(const BoosterSettings& boosterSettings, tutorial::TutorialProgressType boosterTutorial) {
    const bool tutorialOpen = boosterTutorial != tutorial::TutorialProgressType::Finished;
    return tutorialOpen && boosterSettings.Type() != BoosterType::Organize ? 0 : boosterSettings.Cost();
}

}  // namespace boosters
