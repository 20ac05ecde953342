#pragma once
#include <optional>

#include "game/gameplay/core/item_type.hpp"

namespace shop {

// Asks for the shop, scrolled to the section of `CategoryType` when it has one.
struct OpenShopCommand {
    std::optional<rewards::ItemType> CategoryType;
};

}  // namespace shop
