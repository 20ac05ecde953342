#pragma once
#include <vector>

#include "game/gameplay/boosters/i_booster_model.hpp"
#include "game/gameplay/core/element_model.hpp"

namespace boosters {

// The four booster models of the scene and the only way to fire a booster.
class IBoosterModelPool {
public:
    virtual ~IBoosterModelPool() = default;
    // Throws std::out_of_range naming "boosterType" for a value outside the four.
    virtual IBoosterModel& GetBoosterModel(BoosterType boosterType) = 0;
    virtual void ActivateOrganize() = 0;
    virtual void ActivateEvolve() = 0;
    virtual void ActivateSwap(const elements::ElementModelPtr& element1, const elements::ElementModelPtr& element2) = 0;
    // `selectedElement` is the tapped one, `combinedElements` those that merge into it.
    virtual void ActivateCombine(const elements::ElementModelPtr& selectedElement,
                                 const std::vector<elements::ElementModelPtr>& combinedElements) = 0;
    // The unlocked models, Organize, Evolve, Swap, Combine, as they stand at the call.
    virtual std::vector<IBoosterModel*> GetUnlockedBoosterModels() = 0;
};

}  // namespace boosters
