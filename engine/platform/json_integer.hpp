#pragma once
#include <cstdint>
#include <optional>

namespace engine::platform {

// A JSON integer within [min, max]; nothing for any other value. JSON keeps
// non-negative integers unsigned and negative ones signed.
template <class Json>
std::optional<int64_t> IntegerIn(const Json& value, int64_t min, int64_t max) {
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned() && (max < 0 || value.template get<uint64_t>() > static_cast<uint64_t>(max)))
        return std::nullopt;
    const int64_t number = value.template get<int64_t>();
    if (number < min || number > max) return std::nullopt;
    return number;
}

}  // namespace engine::platform
