#pragma once
// What the gameplay scene binds for features still to come: no booster is ever
// selected.
#include <optional>

#include "engine/rx/reactive_property.hpp"
#include "game/gameplay/selection/i_selection_boosters.hpp"

namespace gameplay_scene {

class NoBoosters final : public selection::ISelectionBoosters {
public:
    const engine::rx::IReadOnlyReactiveProperty<std::optional<boosters::BoosterType>>& SelectedBooster()
        const override {
        return _selected;
    }
    void ActivateSwap(const elements::ElementModelPtr&, const elements::ElementModelPtr&) override {}
    void ActivateCombine(const elements::ElementModelPtr&, const std::vector<elements::ElementModelPtr>&) override {}

private:
    engine::rx::ReactiveProperty<std::optional<boosters::BoosterType>> _selected{std::nullopt};
};

}  // namespace gameplay_scene
