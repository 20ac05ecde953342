/*
 * Times a five-element merge and the settling after it, driven through the selection model with
 * the same press, move and release calls that pointer input makes. The board, broker and disposer
 * come from the test fixture, while feedback and boosters are stubs that do nothing. One board
 * serves the whole run, so its levels are set back before each pass, off the clock.
 */
#include <benchmark/benchmark.h>

#include <optional>

#include "engine/rx/reactive_property.hpp"
#include "game/gameplay/selection/element_selection_model.hpp"
#include "tests/game/gameplay/board/board_test_support.hpp"

namespace {

class NoFeedback final : public selection::ISelectionFeedback {
public:
    void PlayConnectSelectSfx(int) override {}
    void PlayConnectCombineSfx() override {}
    void Vibrate() override {}
};

// No booster is ever selected.
class NoBoosters final : public selection::ISelectionBoosters {
public:
    const engine::rx::IReadOnlyReactiveProperty<std::optional<boosters::BoosterType>>& SelectedBooster() const override {
        return _none;
    }
    void ActivateSwap(const elements::ElementModelPtr&, const elements::ElementModelPtr&) override {}
    void ActivateCombine(const elements::ElementModelPtr&, const std::vector<elements::ElementModelPtr>&) override {}

private:
    // Kept as a member because SelectedBooster returns a reference to it. Nothing sets it.
    engine::rx::ReactiveProperty<std::optional<boosters::BoosterType>> _none;
};

// A chain of the five bottom elements merges, then one full settle pass clears
// them, drops the column contents and refills the holes.
void BM_MergeAndSettlePass(benchmark::State& state) {
    board_test::BoardFixture f(board_test::Rows(5, std::vector<int>(5, 1)));
    NoFeedback feedback;
    NoBoosters boosters;
    selection::ElementSelectionModel selection(f.gameModel, *f.boardModel, *f.tutorialModel, feedback, boosters,
                                               f.broker, f.sceneDisposer);
    for (auto _ : state) {
        state.PauseTiming();
        // The previous pass merged and refilled elements, so without this the bottom row might no
        // longer hold five equal levels to chain.
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 5; ++y) f.At(x, y)->UpdateLevel(1);
        }
        state.ResumeTiming();
        selection.OnMouseDown(f.At(0, 0));
        for (int x = 1; x < 5; ++x) selection.OnMouseOver(f.At(x, 0));
        selection.OnMouseUp(f.At(0, 0));
        f.EndAnimation();
        benchmark::DoNotOptimize(f.boardModel->Elements());
    }
}
BENCHMARK(BM_MergeAndSettlePass);

}  // namespace
