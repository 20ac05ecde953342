#pragma once
// The slot machine's booster prize, paid into the scene's booster models: Evolve
// during the tutorial spins, afterwards one unlocked booster drawn at random.
#include "engine/platform/random.hpp"
#include "game/gameplay/boosters/i_booster_model_pool.hpp"
#include "game/progression/slots/i_slot_prizes.hpp"

namespace slots {

class BoosterPoolPrize final : public ISlotBoosterPrize {
public:
    BoosterPoolPrize(boosters::IBoosterModelPool& boosterModelPool, engine::platform::Random& random)
        : _boosterModelPool(boosterModelPool), _random(random) {}

    std::optional<boosters::BoosterType> GiveBooster(bool duringTutorialSpins) override;

private:
    boosters::IBoosterModelPool& _boosterModelPool;
    engine::platform::Random& _random;
};

}  // namespace slots
