#pragma once
#include <functional>

#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/gameplay/core/booster_type.hpp"
#include "game/gameplay/tutorial/connect_tutorial_type.hpp"
#include "game/gameplay/tutorial/tutorial_progress_type.hpp"

namespace tutorial {

// The state of every tutorial. Each feature's owner moves its own tutorial; the
// three flags are derived and publish only when they change. The connect tutorial
// is a state machine the model runs itself, from what the board and the selection
// report; others only read its step.
//
// A feature tutorial holds the board only while the screen that leads the player
// through it is in the game: that screen (the one whose control moves the tutorial
// on, such as the upgrades popup for the upgrade tutorial) registers itself with
// RegisterPresenter for as long as it lives. A tutorial nobody presents counts as
// not showing, so a saved state can never lock play behind a screen that is missing.
class ITutorialModel {
public:
    using Progress = engine::rx::ReactiveProperty<TutorialProgressType>;

    virtual ~ITutorialModel() = default;
    virtual engine::rx::ReactiveProperty<ConnectTutorialType>& ConnectTutorial() = 0;
    // A chain merged: ConnectHorizontal moves on to PrepareDiagonal, ConnectDiagonal
    // to Finished.
    virtual void ChainMerged() = 0;
    // The board settled after a move on `level`: past the first level an unfinished
    // connect tutorial ends; in PrepareDiagonal `layOutDiagonalExercise` lays out
    // the second exercise, and then the tutorial moves on to ConnectDiagonal.
    virtual void BoardSettled(int level, const std::function<void()>& layOutDiagonalExercise) = 0;
    virtual Progress& OrganizeBoosterTutorial() = 0;
    virtual Progress& WallpapersTutorial() = 0;
    virtual Progress& UpgradeTutorial() = 0;
    virtual Progress& EvolveBoosterTutorial() = 0;
    virtual Progress& CombineBoosterTutorial() = 0;
    virtual Progress& SwapBoosterTutorial() = 0;
    // The Organize booster is in its shop step.
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& ShopTutorialActive() const = 0;
    // A feature tutorial with a registered presenter is in its Shop or InProgress step;
    // the connect tutorial does not count.
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& OverlayTutorialInProgress() const = 0;
    virtual Progress& SlotsTutorial() = 0;
    virtual Progress& QuestsTutorial() = 0;
    // A feature tutorial is showing, or the connect tutorial is not finished.
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& AnyTutorialActive() const = 0;
    // Throws std::invalid_argument "Booster Type: {0} is not supported" for a value
    // outside the four boosters.
    virtual Progress& GetBoosterTutorial(boosters::BoosterType boosterType) = 0;
    virtual bool IsBoosterUnlocked(boosters::BoosterType boosterType) = 0;
    // Registers a presenter of `tutorial`, one of the eight feature tutorials of this
    // model, until the returned handle is disposed. Throws std::invalid_argument for
    // any other property.
    virtual engine::rx::Disposable RegisterPresenter(const Progress& tutorial) = 0;
};

}  // namespace tutorial
