#pragma once
#include "engine/rx/reactive_property.hpp"

namespace shop {

// The shop's unlock: the shop buttons of the coins counters and the map show while
// ShopUnlocked holds, from the Organize booster's unlock on.
class IShopModel {
public:
    virtual ~IShopModel() = default;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& ShopUnlocked() const = 0;
};

}  // namespace shop
