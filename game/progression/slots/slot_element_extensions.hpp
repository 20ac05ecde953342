#pragma once
// What each reel symbol can pay, the symbol a result shows, and the names content
// files use for both.
#include <optional>
#include <string_view>
#include <vector>

#include "game/gameplay/core/slot_types.hpp"

namespace slots {

// The results a symbol yields, in table order. Throws std::out_of_range naming
// "slotElementType" for a value outside the enumeration.
std::vector<SlotSpinResultType> ToPossibleResults(SlotElementType slotElementType);

// The symbol whose line a result shows; none for Nothing. Throws std::out_of_range
// naming "result" for a value outside the enumeration.
std::optional<SlotElementType> SymbolOf(SlotSpinResultType result);

// Every symbol, in ascending order.
const std::vector<SlotElementType>& AllSlotElementTypes();
// Every result the weighted draw can give (all but Nothing), in ascending order.
const std::vector<SlotSpinResultType>& DrawableResults();

std::string_view NameOf(SlotElementType type);
std::string_view NameOf(SlotSpinResultType result);
std::optional<SlotElementType> ParseSlotElementType(std::string_view name);
std::optional<SlotSpinResultType> ParseSlotSpinResultType(std::string_view name);

}  // namespace slots
