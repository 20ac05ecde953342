#pragma once
// The slot machine's rules over a real Slots record, tutorial state and seeded
// random source, with the upgrade state set by hand and content written by the test.
#include <memory>
#include <optional>
#include <string>

#include "engine/loop/frame_scheduler.hpp"
#include "engine/loop/game_time.hpp"
#include "engine/platform/random.hpp"
#include "engine/rx/subject.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/persistence/slots_persistence.hpp"
#include "game/frame/savegame/savegame.hpp"
#include "game/gameplay/tutorial/tutorial_model.hpp"
#include "game/progression/slots/slot_model.hpp"
#include "game/progression/slots/slots_config.hpp"
#include "tests/support/stub_upgrade_model.hpp"

namespace slots::testing {

// Weight 1 for every drawable result unless `weights` (a JSON list body) is given;
// tutorial results as a JSON list body.
std::string SlotsJson(const std::string& tutorialSpins = "", const std::string& weights = "");

class SlotsFixture {
public:
    explicit SlotsFixture(const std::string& slotsJson = SlotsJson())
        : config(SlotsConfig::Parse(slotsJson)) {}

    // Builds and initialises the model over the record as it stands.
    SlotModel& Start() {
        persistence.emplace(savegame.Slots, disposer, scheduler);
        tutorial = std::make_unique<tutorial::TutorialModel>(savegame, disposer);
        model.emplace(*persistence, config, *tutorial, upgrades, currentLevel, startLevel.AsObservable(), random,
                      disposer);
        model->Initialize();
        return *model;
    }

    void StartLevel(int level) {
        currentLevel.SetValue(level);
        startLevel.OnNext({});
    }
    void SetSpins(uint32_t spins) {
        const uint32_t now = persistence->Spins().Value();
        if (spins > now) persistence->AddSpins(spins - now, false);
        if (spins < now) persistence->SubtractSpins(now - spins);
    }

    SlotsConfig config;
    savegame::Savegame savegame;
    lifetime::Disposer disposer;
    engine::loop::GameTime time;
    engine::loop::FrameScheduler scheduler{time};
    engine::platform::Random random{7};
    test_support::StubUpgradeModel upgrades;
    engine::rx::ReactiveProperty<int> currentLevel{1};
    engine::rx::Subject<engine::rx::Unit> startLevel;
    std::optional<persistence::SlotsPersistence> persistence;
    std::unique_ptr<tutorial::TutorialModel> tutorial;
    std::optional<SlotModel> model;
};

}  // namespace slots::testing
