#pragma once
#include <optional>

#include "engine/rx/reactive_property.hpp"
#include "game/gameplay/core/booster_type.hpp"

namespace boosters {

// The booster the player has selected and not used yet; none at scene start.
class IBoosterSelectionModel {
public:
    virtual ~IBoosterSelectionModel() = default;
    virtual engine::rx::ReactiveProperty<std::optional<BoosterType>>& SelectedBooster() = 0;
};

class BoosterSelectionModel final : public IBoosterSelectionModel {
public:
    engine::rx::ReactiveProperty<std::optional<BoosterType>>& SelectedBooster() override { return _selectedBooster; }

private:
    engine::rx::ReactiveProperty<std::optional<BoosterType>> _selectedBooster{std::nullopt};
};

}  // namespace boosters
