/*
 * Builds a collection model on top of an in-memory save record, with the persistence objects and
 * tutorial state it depends on. A test edits the record first, then calls Start(), which
 * constructs the parts in dependency order and initialises the model. After that the test drives
 * it through StartLevel() or the public members and reads results from the model, the record or
 * the save counter.
 */
#pragma once
// The album's state over a real save record, tutorial state and slot spins, with
// the level signals pushed by the test.
#include <optional>

#include "engine/loop/frame_scheduler.hpp"
#include "engine/loop/game_time.hpp"
#include "engine/rx/message_broker.hpp"
#include "engine/rx/subject.hpp"
#include "game/collection/album/collection_model.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/persistence/collection_persistence.hpp"
#include "game/frame/persistence/slots_persistence.hpp"
#include "game/frame/savegame/savegame.hpp"
#include "game/gameplay/tutorial/tutorial_model.hpp"
#include "tests/support/counting_savegame_service.hpp"

namespace album::testing {

class AlbumFixture {
public:
    static constexpr int KUnlockWallpapersLevel = 4;

    // Builds and initialises the model over the record as it stands.
    CollectionModel& Start() {
        // The persistence objects and the tutorial come before the model, which is given
        // references to what these optionals hold.
        collection.emplace(savegame.Collection, disposer);
        slots.emplace(savegame.Slots, disposer, scheduler);
        tutorial.emplace(savegame, disposer);
        model.emplace(*collection, savegameService, currentLevel, startLevel.AsObservable(), KUnlockWallpapersLevel,
                      *tutorial, disposer);
        model->Initialize();
        return *model;
    }

    // The level is set before the signal goes out, so a handler that reads the current level on
    // the signal sees the new one.
    void StartLevel(int level) {
        currentLevel.SetValue(level);
        startLevel.OnNext({});
    }

    savegame::Savegame savegame;
    lifetime::Disposer disposer;
    test_support::CountingSavegameService savegameService{savegame};
    engine::loop::GameTime time;
    engine::loop::FrameScheduler scheduler{time};
    engine::rx::MessageBroker broker;
    engine::rx::ReactiveProperty<int> currentLevel{1};
    engine::rx::ReactiveProperty<int> highestUnlockedLevel{1};
    engine::rx::Subject<engine::rx::Unit> startLevel;
    // Empty until Start(), which leaves a test time to change the record these are built from.
    // Dereferencing them earlier is undefined.
    std::optional<persistence::CollectionPersistence> collection;
    std::optional<persistence::SlotsPersistence> slots;
    std::optional<tutorial::TutorialModel> tutorial;
    std::optional<CollectionModel> model;
};

}  // namespace album::testing
