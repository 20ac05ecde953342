/*
 * Gives callers one entry point to the four booster models, either through the common
 * `IBoosterModel` interface or through an activation call for each booster. The pool holds no
 * selection state of its own and passes on that of the selection model.
 */
#pragma once
#include <memory>

#include "game/gameplay/boosters/combine_booster_model.hpp"
#include "game/gameplay/boosters/evolve_booster_model.hpp"
#include "game/gameplay/boosters/i_booster_model_pool.hpp"
#include "game/gameplay/boosters/organize_booster_model.hpp"
#include "game/gameplay/boosters/swap_booster_model.hpp"
#include "game/gameplay/selection/i_selection_boosters.hpp"

namespace boosters {

// Owns the four models, made in the order Organize, Evolve, Swap, Combine. It is
// also what the chain selection reads of the boosters: the selected one, and the
// two that act on tapped elements.
class BoosterModelPool final : public IBoosterModelPool, public selection::ISelectionBoosters {
public:
    // Takes shared ownership of the models, which must not be null because the methods dereference
    // them unchecked. The selection model is only referenced and must outlive the pool.
    BoosterModelPool(IBoosterSelectionModel& selection, std::shared_ptr<OrganizeBoosterModel> organize,
                     std::shared_ptr<EvolveBoosterModel> evolve, std::shared_ptr<SwapBoosterModel> swap,
                     std::shared_ptr<CombineBoosterModel> combine);

    IBoosterModel& GetBoosterModel(BoosterType boosterType) override;
    void ActivateOrganize() override { _organize->Activate(); }
    void ActivateEvolve() override { _evolve->Activate(); }
    // Swap needs both elements and Combine needs one element plus a list, whereas Organize and
    // Evolve take no arguments. That is why the pool has a method for each booster.
    void ActivateSwap(const elements::ElementModelPtr& element1, const elements::ElementModelPtr& element2) override {
        _swap->Activate(element1, element2);
    }
    void ActivateCombine(const elements::ElementModelPtr& selectedElement,
                         const std::vector<elements::ElementModelPtr>& combinedElements) override {
        _combine->Activate(selectedElement, combinedElements);
    }
    std::vector<IBoosterModel*> GetUnlockedBoosterModels() override;

    // Returns the selection model's own property, so subscribers here and on that model see the
    // same changes.
    const engine::rx::IReadOnlyReactiveProperty<std::optional<BoosterType>>& SelectedBooster() const override {
        return _selection.SelectedBooster();
    }

private:
    IBoosterSelectionModel& _selection;
    // Held by concrete type so that each model's own `Activate` arguments stay available.
    std::shared_ptr<OrganizeBoosterModel> _organize;
    std::shared_ptr<EvolveBoosterModel> _evolve;
    std::shared_ptr<SwapBoosterModel> _swap;
    std::shared_ptr<CombineBoosterModel> _combine;
};

}  // namespace boosters
