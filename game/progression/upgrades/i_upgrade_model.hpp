#pragma once
#include "engine/rx/reactive_property.hpp"

namespace upgrades {

// The upgrade state the board reads: the lowest element level it may spawn.
class IUpgradeModel {
public:
    virtual ~IUpgradeModel() = default;
    virtual const engine::rx::IReadOnlyReactiveProperty<int>& MinimumElementLevel() const = 0;
};

}  // namespace upgrades
