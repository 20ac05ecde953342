#pragma once
// Plays an input script into the pointer router and the app events: each frame,
// that frame's actions in the order written. A node target is resolved when its
// action plays, to the centre of the topmost drawn node matching it; an action
// whose node is not there is skipped with a warning naming the frame and node.
#include <cstdint>

#include "engine/input/app_events.hpp"
#include "engine/input/input_script.hpp"
#include "engine/input/pointer_router.hpp"

namespace engine::input {

class InputScriptPlayer final {
public:
    InputScriptPlayer(InputScript script, PointerRouter& router, AppEvents& events,
                      PointerRouter::RootsProvider roots, render::SortingLayers layers = {});

    void InjectFrame(int64_t frame);
    // Actions skipped so far because their node was not found.
    int SkippedActions() const { return _skipped; }

private:
    void Play(const ScriptAction& action);

    InputScript _script;
    PointerRouter& _router;
    AppEvents& _events;
    PointerRouter::RootsProvider _roots;
    render::SortingLayers _layers;
    int _skipped = 0;
};

}  // namespace engine::input
