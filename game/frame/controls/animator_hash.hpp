#pragma once
#include <string>

namespace controls {

// The animator parameters popups, the chest, the HUD's upgrade button and the
// connect tutorial's finger are driven by. The engine's animator keys its
// parameters by name, so the name is the id.
struct AnimatorHash final {
    AnimatorHash() = delete;

    static inline const std::string Close{"Close"};
    static inline const std::string Ready{"Ready"};
    static inline const std::string Open{"Open"};
    static inline const std::string Diagonal{"Diagonal"};
};

}  // namespace controls
