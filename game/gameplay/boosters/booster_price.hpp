#pragma once
#include <cstdint>

#include "game/gameplay/boosters/booster_settings.hpp"
#include "game/gameplay/tutorial/tutorial_progress_type.hpp"

namespace boosters {

// What one booster costs in the buy popup: Evolve, Swap and Combine are free until
// their tutorial is finished; Organize always costs its price (its tutorial sends
// the player to the shop's free coins first).
uint32_t BoosterPrice(const BoosterSettings& boosterSettings, tutorial::TutorialProgressType boosterTutorial);

}  // namespace boosters
