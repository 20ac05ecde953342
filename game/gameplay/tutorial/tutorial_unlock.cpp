/*
 * Moves a locked tutorial on at a one-time trigger, and makes such triggers from level starts.
 */
#include "game/gameplay/tutorial/tutorial_unlock.hpp"

namespace tutorial {

bool TutorialUnlock::Arm(ITutorialModel::Progress& tutorial, const engine::rx::Observable<engine::rx::Unit>& trigger,
                         TutorialProgressType unlockedState, lifetime::IDisposer& disposer) {
    if (tutorial.Value() != TutorialProgressType::Locked) return false;
    disposer.Add(trigger.First().Subscribe([&tutorial, unlockedState](engine::rx::Unit) {
        // Checked again because the state may have moved since arming; otherwise a Finished
        // tutorial could be set back to InProgress.
        if (tutorial.Value() == TutorialProgressType::Locked) tutorial.SetValue(unlockedState);
    }));
    return true;
}

engine::rx::Observable<engine::rx::Unit> TutorialUnlock::LevelStartAt(const engine::rx::Observable<int>& levelStarts,
                                                                      int unlockLevel) {
    // For unlock level 5, starts at 4, 5, 5 and 6 give two signals.
    return levelStarts.Where([unlockLevel](int level) { return level == unlockLevel; }).AsUnitObservable();
}

}  // namespace tutorial
