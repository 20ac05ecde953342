/*
 * Supplies what the presenter tests share: a savegame with the scopes and tweens around it, a set
 * of recognisable texts, and a chain that changes on command. PresentersFixture creates no
 * tutorial model by itself; a derived fixture fills the optional once the savegame holds the state
 * it wants. Time moves only through Advance, which makes every animation repeatable.
 */
#pragma once
// The tutorial presenters over a real tutorial state, their views built without a
// camera, on frames of the game's time.
#include <memory>
#include <optional>
#include <string>

#include "engine/rx/reactive_property.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/savegame/savegame.hpp"
#include "game/gameplay/selection/i_element_selection_model.hpp"
#include "game/gameplay/tutorial/tutorial_config.hpp"
#include "game/gameplay/tutorial/tutorial_model.hpp"

namespace tutorial_presenters::testing {

// A chain the test draws by hand.
class DrawnChain final : public selection::IElementSelectionModel {
public:
    // The one member with live data: controllers subscribe to this property, and Draw and Release
    // drive it. The other overrides return nothing or ignore their input.
    const engine::rx::IReadOnlyReactiveProperty<selection::ChainConnectResult>& ChainConnectResult() const override {
        return chain;
    }
    elements::ElementModelPtr LastChainElement() const override { return nullptr; }
    elements::ElementModelPtr PenultimateChainElement() const override { return nullptr; }
    // Returned by reference, so the empty list has to be a member that outlives the call.
    const std::vector<elements::ElementModelPtr>& SwapElements() const override { return _none; }
    void AddElementToChain(const elements::ElementModelPtr&) override {}
    void UnselectLastChainElement() override {}
    void OnMouseUp(const elements::ElementModelPtr&) override {}
    void OnMouseDown(const elements::ElementModelPtr&) override {}
    void OnMouseOver(const elements::ElementModelPtr&) override {}

    void Draw(int elements) { chain.SetValue(selection::ChainConnectResult(1, elements, true, 9)); }
    // Puts back the default result, the same value the property starts with, which stands for no
    // chain.
    void Release() { chain.SetValue({}); }

    engine::rx::ReactiveProperty<selection::ChainConnectResult> chain{selection::ChainConnectResult()};

private:
    std::vector<elements::ElementModelPtr> _none;
};

// Each text is different, so comparing the shown string tells exactly which entry was chosen, for
// example "slots" from "spin".
inline tutorial::TutorialConfig Texts() {
    tutorial::TutorialTexts texts;
    texts.connectHorizontalText = "horizontal";
    texts.connectDiagonalText = "diagonal";
    texts.connectFinishedText = "finished";
    texts.shopTutorialText = "shop";
    texts.organizeBoosterTutorialText = "organize";
    texts.evolveBoosterTutorialText = "evolve";
    texts.combineBoosterTutorialText = "combine";
    texts.wallpaperTutorialText = "wallpapers";
    texts.upgradeUnlockedTutorialText = "upgrade unlocked";
    texts.upgradeReadyTutorialText = "upgrade ready";
    texts.slotsTutorialText = "slots";
    texts.spinTutorialText = "spin";
    texts.questsTutorialText = "quests";
    return tutorial::TutorialConfig(texts);
}

struct PresentersFixture {
    static constexpr double KStep = 1.0 / 60;

    // Game time, standing still while `paused`.
    void Advance(double seconds, bool paused = false) {
        // Runs whole frames and rounds up: Advance(0.01) still runs one frame of 1/60 s. The first
        // argument of Update is the game's step and the second the real one, so a pause stops only
        // tweens on game time.
        for (double t = 0; t < seconds; t += KStep) tweens.Update(paused ? 0 : KStep, KStep);
    }

    savegame::Savegame savegame;
    lifetime::Disposer gameScope;
    std::optional<tutorial::TutorialModel> tutorialModel;
    tutorial::TutorialConfig config = Texts();
    engine::tween::TweenManager tweens;
    // Last in the struct, so it is destroyed before the tweens, config and tutorial model.
    // Fixtures that add a controller still dispose it in their own destructor, since their members
    // are gone before this one.
    lifetime::Disposer sceneScope;
};

}  // namespace tutorial_presenters::testing
