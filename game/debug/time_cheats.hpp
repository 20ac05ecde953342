#pragma once
#include "game/debug/cheat_container.hpp"
#include "game/frame/pause/i_pause_service.hpp"

namespace cheats {

// The game's speed while it runs. It goes through the pause switch, the one owner of
// the time scale, so pausing and running again keep it; the game context holds both.
class TimeCheats final : public CheatContainer {
public:
    explicit TimeCheats(pausing::IPauseService& pause) : _pause(pause) {}

    std::vector<CheatOption> Options() override;

private:
    pausing::IPauseService& _pause;
};

}  // namespace cheats
