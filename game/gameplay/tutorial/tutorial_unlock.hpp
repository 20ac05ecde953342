#pragma once
#include "engine/rx/observable.hpp"
#include "engine/rx/unit.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"

namespace tutorial {

// The unlock triggers the feature owners arm when they are created.
struct TutorialUnlock final {
    // Armed only if `tutorial` is Locked now: the first `trigger` that finds it still
    // Locked moves it to `unlockedState`; the trigger fires at most once and ends
    // with `disposer`. Returns whether it was armed.
    static bool Arm(ITutorialModel::Progress& tutorial, const engine::rx::Observable<engine::rx::Unit>& trigger,
                    TutorialProgressType unlockedState, lifetime::IDisposer& disposer);

    // The level starts whose current level is exactly `unlockLevel`, out of a stream
    // of the current level at each level start.
    static engine::rx::Observable<engine::rx::Unit> LevelStartAt(const engine::rx::Observable<int>& levelStarts,
                                                                 int unlockLevel);
};

}  // namespace tutorial
