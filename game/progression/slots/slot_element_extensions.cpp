/*
 * Translates between reel symbols, spin results and their names. The name tables and the two lists
 * rest on the enumerators being numbered from 0 without gaps, as indexes and values are cast into
 * each other. ToPossibleResults and SymbolOf are inverse mappings and must change together: each
 * result listed for a symbol leads back to it.
 */
#include "game/progression/slots/slot_element_extensions.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace slots {

namespace {

using R = SlotSpinResultType;

// Entries stand in enumerator order; a swapped pair would make both NameOf and
// ParseSlotElementType answer with the wrong symbol.
constexpr std::array<std::string_view, KSlotElementTypeCount> KElementNames{"CoinSmall", "Booster", "Upgrade",
                                                                            "CoinBig",   "Chest",   "Spin"};
constexpr std::array<std::string_view, KSlotSpinResultTypeCount> KResultNames{
    "CoinSmallOne", "CoinSmallTwo", "CoinSmallThree", "CoinBigOne", "CoinBigTwo", "CoinBigThree",
    "Booster",      "Upgrade",      "Chest",          "Spin",       "Nothing"};

// The match is exact, including case, and the first hit wins.
template <size_t N>
std::optional<int> IndexOfName(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<int>(i);
    return std::nullopt;
}

[[noreturn]] void OutOfRange(const char* parameter, int value) {
    throw std::out_of_range(std::string(parameter) + " is out of range: " + std::to_string(value));
}

}  // namespace

std::vector<SlotSpinResultType> ToPossibleResults(SlotElementType slotElementType) {
    switch (slotElementType) {
        case SlotElementType::CoinSmall: return {R::CoinSmallOne, R::CoinSmallTwo, R::CoinSmallThree};
        case SlotElementType::Booster: return {R::Booster};
        case SlotElementType::Upgrade: return {R::Upgrade};
        case SlotElementType::CoinBig: return {R::CoinBigOne, R::CoinBigTwo, R::CoinBigThree};
        case SlotElementType::Chest: return {R::Chest};
        case SlotElementType::Spin: return {R::Spin};
    }
    // Reached for a value cast from outside the enumeration. The switch has no default case, so a
    // compiler can warn when a new enumerator is left out.
    OutOfRange("slotElementType", static_cast<int>(slotElementType));
}

std::optional<SlotElementType> SymbolOf(SlotSpinResultType result) {
    switch (result) {
        case R::CoinSmallOne:
        case R::CoinSmallTwo:
        case R::CoinSmallThree: return SlotElementType::CoinSmall;
        case R::CoinBigOne:
        case R::CoinBigTwo:
        case R::CoinBigThree: return SlotElementType::CoinBig;
        case R::Booster: return SlotElementType::Booster;
        case R::Upgrade: return SlotElementType::Upgrade;
        case R::Chest: return SlotElementType::Chest;
        case R::Spin: return SlotElementType::Spin;
        // Nothing is a valid result without a symbol, so it gives an empty optional and does not
        // throw.
        case R::Nothing: return std::nullopt;
    }
    OutOfRange("result", static_cast<int>(result));
}

const std::vector<SlotElementType>& AllSlotElementTypes() {
    // Built on the first call and then shared, so the returned reference stays valid for later
    // callers.
    static const std::vector<SlotElementType> all = [] {
        std::vector<SlotElementType> types;
        for (int i = 0; i < KSlotElementTypeCount; ++i) types.push_back(static_cast<SlotElementType>(i));
        return types;
    }();
    return all;
}

const std::vector<SlotSpinResultType>& DrawableResults() {
    static const std::vector<SlotSpinResultType> drawable = [] {
        std::vector<SlotSpinResultType> results;
        for (int i = 0; i < KSlotSpinResultTypeCount; ++i)
            if (static_cast<R>(i) != R::Nothing) results.push_back(static_cast<R>(i));
        return results;
    }();
    return drawable;
}

// at() throws std::out_of_range for a value beyond the table; a negative one becomes a huge index
// and throws too.
std::string_view NameOf(SlotElementType type) { return KElementNames.at(static_cast<size_t>(type)); }
std::string_view NameOf(SlotSpinResultType result) { return KResultNames.at(static_cast<size_t>(result)); }

std::optional<SlotElementType> ParseSlotElementType(std::string_view name) {
    const auto index = IndexOfName(KElementNames, name);
    // An unknown name gives an empty optional, which leaves the handling to the caller.
    return index ? std::optional(static_cast<SlotElementType>(*index)) : std::nullopt;
}

std::optional<SlotSpinResultType> ParseSlotSpinResultType(std::string_view name) {
    const auto index = IndexOfName(KResultNames, name);
    return index ? std::optional(static_cast<SlotSpinResultType>(*index)) : std::nullopt;
}

}  // namespace slots
