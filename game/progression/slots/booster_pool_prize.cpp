/*
 * Picks one booster model, adds a single booster to it and reports its type.
 */
#include "game/progression/slots/booster_pool_prize.hpp"

#include "game/frame/utility/shuffle.hpp"

namespace slots {

std::optional<boosters::BoosterType> BoosterPoolPrize::GiveBooster(bool duringTutorialSpins) {
    boosters::IBoosterModel* booster = nullptr;
    if (duringTutorialSpins) {
        // Evolve is taken here without asking whether it is unlocked.
        booster = &_boosterModelPool.GetBoosterModel(boosters::BoosterType::Evolve);
    } else if (const auto unlocked = _boosterModelPool.GetUnlockedBoosterModels(); !unlocked.empty()) {
        booster = utility::Shuffle(unlocked, _random).front();
    }
    // Reached with null only after the tutorial spins, when no booster is unlocked; nothing is
    // added then.
    if (!booster) return std::nullopt;
    booster->AddBooster(1);
    return booster->Type();
}

}  // namespace slots
