/*
 * Connects the quest models to the button by subscriptions alone, all made in the constructor and
 * handed to the disposer. The callbacks hold the view, the model and the audio service by
 * reference, so these must outlive the disposer's scope.
 */
#include "game/gameplay/hud/quest_button_controller.hpp"

#include "engine/rx/combine_latest.hpp"

namespace hud {

using tutorial::TutorialProgressType;

QuestButtonController::QuestButtonController(QuestButtonView& view, quests::IQuestsPoolModel& model,
                                             tutorial::ITutorialModel& tutorialModel,
                                             audio::IAudioService& audioService, lifetime::IDisposer& disposer) {
    disposer.Add(model.Unlocked().Subscribe([&view](bool unlocked) { view.SetButtonVisible(unlocked); }));
    disposer.Add(view.Button().OnClick().Subscribe([&model, &audioService](engine::rx::Unit) {
        audioService.PlayButtonClickSfx();
        model.OpenPopupCommand().OnNext({});
    }));
    disposer.Add(
        model.AnyQuestsClaimable().Subscribe([&view](bool claimable) { view.SetNotificationVisible(claimable); }));
    const auto tutorialRuns = tutorialModel.QuestsTutorial().AsObservable().Select(
        [](TutorialProgressType state) { return state == TutorialProgressType::InProgress; });
    // If the tutorial starts while quests are locked, the pair {true, false} is dropped; unlocking
    // then yields {true, true} and lifts the button. StartWith comes after the filter, so its
    // false gets through even while locked.
    disposer.Add(engine::rx::CombineLatest(tutorialRuns, model.Unlocked().AsObservable(),
                                           [](bool runs, bool unlocked) { return std::pair{runs, unlocked}; })
                     .Where([](const std::pair<bool, bool>& state) { return state.second; })
                     .Select([](const std::pair<bool, bool>& state) { return state.first; })
                     .StartWith(false)
                     .Subscribe([&view](bool lifted) { view.SetOverrideSorting(lifted); }));
}

}  // namespace hud
