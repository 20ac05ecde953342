#include "game/debug/project_cheats.hpp"

#include <stdexcept>

namespace cheats {

std::vector<CheatOption> ProjectCheats::Options() {
    return {
        CheatOption::Button("ThrowNormal", KCrashCategory, [] { throw std::runtime_error("Test Exception"); }),
        CheatOption::Button("ThrowInvalidOperation", KCrashCategory,
                            [] { throw std::logic_error("Operation is not valid due to the current state of the object."); }),
    };
}

}  // namespace cheats
