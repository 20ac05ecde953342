#pragma once
#include "game/debug/cheat_container.hpp"

namespace cheats {

// Options of the whole program: faults raised on purpose, to see the crash handler
// take them.
class ProjectCheats final : public CheatContainer {
public:
    static constexpr const char* KCrashCategory = "Crash Reporting";

    std::vector<CheatOption> Options() override;
};

}  // namespace cheats
