/*
 * Maps booster types to the models the pool owns and lists those that are unlocked. Callers get
 * references or raw pointers, which stay valid only while the pool keeps its models.
 */
#include "game/gameplay/boosters/booster_model_pool.hpp"

#include <stdexcept>
#include <string>

namespace boosters {

BoosterModelPool::BoosterModelPool(IBoosterSelectionModel& selection, std::shared_ptr<OrganizeBoosterModel> organize,
                                   std::shared_ptr<EvolveBoosterModel> evolve, std::shared_ptr<SwapBoosterModel> swap,
                                   std::shared_ptr<CombineBoosterModel> combine)
    : _selection(selection),
      _organize(std::move(organize)),
      _evolve(std::move(evolve)),
      _swap(std::move(swap)),
      _combine(std::move(combine)) {}

IBoosterModel& BoosterModelPool::GetBoosterModel(BoosterType boosterType) {
    switch (boosterType) {
        case BoosterType::Organize: return *_organize;
        case BoosterType::Evolve: return *_evolve;
        case BoosterType::Swap: return *_swap;
        case BoosterType::Combine: return *_combine;
    }
    // Reached only by a value outside the four enumerators, such as one cast from a bad number.
    // Throwing keeps callers from needing a null check.
    throw std::out_of_range("boosterType: " + std::to_string(static_cast<int>(boosterType)));
}

std::vector<IBoosterModel*> BoosterModelPool::GetUnlockedBoosterModels() {
    std::vector<IBoosterModel*> unlocked;
    // The list order fixes the result order: with only Swap and Evolve unlocked, Evolve comes
    // first. With none unlocked the result is empty.
    for (IBoosterModel* model : std::initializer_list<IBoosterModel*>{_organize.get(), _evolve.get(), _swap.get(),
                                                                      _combine.get()}) {
        // Reads the unlock state at the time of the call, so a booster unlocked later needs a
        // fresh call.
        if (model->IsUnlocked().Value()) unlocked.push_back(model);
    }
    return unlocked;
}

}  // namespace boosters
