/*
 * Connects one booster button to its model in both directions. Model state reaches the view
 * through subscriptions, and a tap goes back as a selection change or as a message asking for the
 * buy popup. A further subscription registers the button as the tutorial's presenter and withdraws
 * it as the step, the stock or the coins change. The controller holds no state of its own.
 */
#include "game/gameplay/boosters/booster_controller.hpp"

#include "engine/rx/combine_latest.hpp"
#include "engine/rx/disposable.hpp"
#include "game/gameplay/boosters/booster_price.hpp"
#include "game/gameplay/boosters/open_buy_booster_popup_command.hpp"

namespace boosters {

BoosterController::BoosterController(hud::BoosterView& view, IBoosterModel& model,
                                     const engine::rx::IReadOnlyReactiveProperty<bool>& elementInteractionAllowed,
                                     tutorial::ITutorialModel& tutorialModel, const IBoosterConfig& boosterConfig,
                                     const resources::IResourcesService& resourcesService,
                                     audio::IAudioService& audioService, engine::rx::MessageBroker& messageBroker,
                                     lifetime::IDisposer& disposer)
    : _model(model),
      _elementInteractionAllowed(elementInteractionAllowed),
      _audioService(audioService),
      _messageBroker(messageBroker) {
    // The tutorial property and the settings row are captured by reference below, so both must
    // live until `disposer` has ended the subscriptions.
    auto& tutorial = tutorialModel.GetBoosterTutorial(model.Type());
    const auto& settings = boosterConfig.GetBoosterSettings(model.Type());
    // Holds at most one presenter registration: setting a new value disposes the previous one, and
    // null just ends it. The disposer owns it too, so a registration still held when the scope
    // ends is released with it.
    auto presenting = std::make_shared<engine::rx::SerialDisposable>();
    disposer.Add(presenting);
    // The coin value itself is ignored; coins are a source only so that a change in them makes the
    // condition run again. At stock 0 and a price of 50, going from 40 to 60 coins turns the
    // result from false to true. Going on to 70 yields true again, which DistinctUntilChanged
    // drops, so the presenter is not registered a second time.
    disposer.Add(engine::rx::CombineLatest(tutorial.AsObservable(), model.Amount().AsObservable(),
                                           resourcesService.Coins().AsObservable(),
                                           [&settings, &resourcesService](tutorial::TutorialProgressType step,
                                                                          int amount, uint32_t) {
                                               return step == tutorial::TutorialProgressType::InProgress &&
                                                      (amount > 0 ||
                                                       resourcesService.EnoughCoins(BoosterPrice(settings, step)));
                                           })
                     .DistinctUntilChanged()
                     .Subscribe([&tutorialModel, &tutorial, presenting](bool presents) {
                         presenting->Set(presents ? tutorialModel.RegisterPresenter(tutorial) : nullptr);
                     }));
    // Captures `this`, so the controller must stay alive until `disposer` ends the subscription.
    disposer.Add(view.Button().OnClick().Subscribe([this](engine::rx::Unit) { OnBoosterClicked(); }));
    disposer.Add(model.Amount().Subscribe([&view](int amount) { view.SetAmount(amount, false); }));
    disposer.Add(model.OverrideSorting().Subscribe([&view](bool lifted) { view.SetOverrideSorting(lifted); }));
    disposer.Add(model.IsUnlocked().Subscribe([&view](bool unlocked) { view.SetVisible(unlocked); }));
    disposer.Add(model.ShowTutorialArrow().Subscribe([&view](bool shown) { view.SetTutorialArrowVisible(shown); }));
}

void BoosterController::OnBoosterClicked() {
    // Checked before the sound, so a tap while the board takes no input passes without any
    // response.
    if (!_elementInteractionAllowed.Value()) return;
    _audioService.PlayButtonClickSfx();
    // With stock, taps toggle: the first selects and the next deselects. Nothing is used up here,
    // since the stock only drops when the model consumes a booster.
    if (_model.Amount().Value() > 0) {
        if (_model.IsSelected().Value()) {
            _model.Deselect();
        } else {
            _model.Select();
        }
        return;
    }
    // Only asks for the popup; stock gained later reaches the button through the Amount
    // subscription.
    _messageBroker.Publish(OpenBuyBoosterPopupCommand(_model.Type()));
}

}  // namespace boosters
