#pragma once
// The outcome of a finished load as a value: the asset, or why there is none.
#include <optional>
#include <string>

namespace engine::assets {

template <class T>
struct LoadResult {
    std::string id;
    std::optional<T> value;  // set exactly when the load succeeded
    std::string error;       // set exactly when it failed

    bool Succeeded() const { return value.has_value(); }
};

}  // namespace engine::assets
