#pragma once
#include <optional>
#include <vector>

#include "engine/rx/reactive_property.hpp"
#include "game/gameplay/core/booster_type.hpp"
#include "game/gameplay/core/element_model.hpp"

namespace selection {

// The boosters as the selection sees them: which one is selected, and the two that
// act on tapped elements.
class ISelectionBoosters {
public:
    virtual ~ISelectionBoosters() = default;
    virtual const engine::rx::IReadOnlyReactiveProperty<std::optional<boosters::BoosterType>>& SelectedBooster()
        const = 0;
    virtual void ActivateSwap(const elements::ElementModelPtr& first, const elements::ElementModelPtr& second) = 0;
    virtual void ActivateCombine(const elements::ElementModelPtr& element,
                                 const std::vector<elements::ElementModelPtr>& combinedElements) = 0;
};

}  // namespace selection
