/*
 * Wires the booster models to one board and one set of services, in two stages. SetStock and
 * Tutorial change the save record and the tutorial state; Build then makes the persistence over
 * that record and the models over the persistence. After that a test acts through the pool and
 * reads the result from the board, the stock, the effects and the recorded sounds.
 */
#pragma once
// The four booster models over a real board, tutorial state and stocks, with a
// recording save service, a private message broker and seeded draws. A test sets
// the stocks and tutorials it needs, then builds the pool.
#include <memory>
#include <vector>

#include "engine/platform/random.hpp"
#include "engine/rx/subject.hpp"
#include "game/gameplay/boosters/booster_config.hpp"
#include "game/gameplay/boosters/booster_model_pool.hpp"
#include "game/gameplay/boosters/boosters_persistence.hpp"
#include "game/gameplay/boosters/i_booster_effect_model.hpp"
#include "game/gameplay/boosters/i_booster_selection_model.hpp"
#include "tests/game/gameplay/board/board_test_support.hpp"
#include "tests/support/recording_audio_service.hpp"

namespace boosters_test {

using board_test::Rows;
using boosters::BoosterType;

inline const std::filesystem::path KContent = std::filesystem::path(FERNWICK_SOURCE_DIR) / "content";

class BoosterModelsFixture {
public:
    // The fixed default seed lets two fixtures over the same rows make the same draws.
    explicit BoosterModelsFixture(const Rows& rows, std::uint64_t seed = 7) : board(rows), evolveRandom(seed) {}
    ~BoosterModelsFixture() {
        // Ends the scene's subscriptions while the models they may call still exist. Left to the
        // members' own destruction, the pool would go first and the board with its disposer last.
        board.sceneDisposer.Dispose();
        pool.reset();
    }

    void SetStock(BoosterType type, int amount) {
        // Appends a record without looking for an earlier one of the type, so call it once per
        // type, before Build.
        board.savegame->Inventory.Boosters.push_back({static_cast<int>(type), amount});
    }
    tutorial::ITutorialModel::Progress& Tutorial(BoosterType type) {
        return board.tutorialModel->GetBoosterTutorial(type);
    }

    boosters::BoosterModelPool& Build() {
        // Has to exist before the services below, which refer to it.
        persistence = std::make_unique<boosters::BoostersPersistence>(board.savegame->Inventory, board.gameDisposer);
        const boosters::BoosterModelServices services{*persistence,   selection,    *board.tutorialModel, config,
                                                      levelStarts.AsObservable(), board.broker, board.sceneDisposer};
        auto& grid = *board.boardModel;
        pool = std::make_unique<boosters::BoosterModelPool>(
            selection, std::make_shared<boosters::OrganizeBoosterModel>(services, grid, effects, audio),
            std::make_shared<boosters::EvolveBoosterModel>(services, grid, effects, audio, evolveRandom),
            std::make_shared<boosters::SwapBoosterModel>(services, grid),
            std::make_shared<boosters::CombineBoosterModel>(services, grid, board.gameModel, effects, audio));
        return *pool;
    }

    // Needs Build to have run, since the persistence is null until then.
    int Stock(BoosterType type) { return persistence->GetBoosterAmount(type).Value(); }
    const boosters::BoosterSettings& Settings(BoosterType type) const { return config.GetBoosterSettings(type); }

    // Declared first and so destroyed last, because the persistence and the models refer to its
    // parts.
    board_test::BoardFixture board;
    boosters::BoosterConfig config = boosters::BoosterConfig::Load(KContent);
    boosters::BoosterSelectionModel selection;
    boosters::BoosterEffectModel effects;
    engine::rx::Subject<int> levelStarts;
    test_support::RecordingAudioService audio;
    engine::platform::Random evolveRandom;
    std::unique_ptr<boosters::BoostersPersistence> persistence;
    std::unique_ptr<boosters::BoosterModelPool> pool;
};

}  // namespace boosters_test
