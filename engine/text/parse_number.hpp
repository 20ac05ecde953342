#pragma once
// A number read from text that holds nothing else: "12" gives 12, while "", " 12",
// "12a" and a value out of the type's range give none. Integers may be read in
// another base ("ff" in base 16); no sign or prefix is skipped.
#include <charconv>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine::text {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text, int base = 10) {
    Number value{};
    const char* const last = text.data() + text.size();
    std::from_chars_result result;
    if constexpr (std::is_integral_v<Number>) {
        result = std::from_chars(text.data(), last, value, base);
    } else {
        result = std::from_chars(text.data(), last, value);
    }
    if (result.ec != std::errc{} || result.ptr != last) return std::nullopt;
    return value;
}

}  // namespace engine::text
