#pragma once

namespace engine::rx {

// The value of a stream whose events carry no data.
struct Unit {
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

}  // namespace engine::rx
