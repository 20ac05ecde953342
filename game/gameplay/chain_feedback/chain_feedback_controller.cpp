/*
 * Each merge event starts its own short wait, after which the praise is shown and its coins are
 * paid. The payment opens a second wait before the coins fly. Every wait has a scope of its own,
 * so merges in quick succession do not cancel one another, and closing a scope early kills its
 * pending call.
 */
#include "game/gameplay/chain_feedback/chain_feedback_controller.hpp"

#include <memory>

namespace chain_feedback {

ChainFeedbackController::ChainFeedbackController(ChainFeedbackView& view, const ChainFeedbackConfig& config,
                                                 ChainFeedbackServices services, lifetime::IDisposer& disposer)
    : _view(view), _config(config), _services(services), _disposer(disposer), _waits(disposer) {
    _view.SetVisible(false);
}

void ChainFeedbackController::Initialize() {
    _disposer.Add(_services.messageBroker.Receive<selection::ElementsCombinedEvent>().Subscribe(
        [this](const selection::ElementsCombinedEvent& event) {
            // A game-time wait, standing still while the game is paused.
            auto scope = _waits.Open();
            // The event is captured by value because the call runs after the broadcast has
            // returned.
            auto wait = _services.tweens.DelayedCall(KEventDelay, [this, event, scope] {
                scope->Dispose();
                OnElementsCombinedEvent(event);
            });
            scope->Add(engine::rx::MakeDisposable([wait] { wait.Kill(); }));
        }));
}

void ChainFeedbackController::OnElementsCombinedEvent(const selection::ElementsCombinedEvent& event) {
    // The previous praise disappears even when this chain is too short to earn one.
    _view.SetVisible(false);
    // The row lookup falls back to the first row, so without this check short chains would be paid
    // too.
    if (event.ChainLength() < _config.MinChainLength()) return;
    const ChainFeedbackSettings& row = _config.GetChainFeedbackSettings(event.ChainLength());
    // A picture that is not found leaves an empty sprite, and the coins are still paid.
    _view.SetMessageSprite(
        _services.artKit.Sprite(row.GetRandomSprite(_services.random)).value_or(engine::gfx::Sprite{}));
    _view.SetVisible(true);
    RewardCoins(row.CoinReward());
}

void ChainFeedbackController::RewardCoins(uint32_t coins) {
    if (coins == 0) return;
    _services.resourcesService.AddCoins(coins, true);
    // Until the coins fly, the display holds them back; a scene that ends first shows them.
    auto held = std::make_shared<bool>(true);
    auto scope = _waits.Open();
    // Runs however the scope ends. The flight clears the flag before closing the scope, so nothing
    // is released here; if the scene ends first, the flag is still set and the full amount is
    // released.
    lifetime::OnDisposal(*scope, [held, coins, &resources = _services.resourcesService] {
        if (*held) resources.BufferedCoins().Debuffer(coins);
    });
    auto flight = _services.tweens.DelayedCall(
        KCoinsDelay,
        [this, held, coins, scope] {
            *held = false;
            scope->Dispose();
            _services.particleAttractorService.SpawnCoinParticles(
                _services.particleCamera.WorldPositionOf(_view.MessageTransform()), coins);
        },
        true);
    // Stops the flight from starting after its scope has closed.
    scope->Add(engine::rx::MakeDisposable([flight] { flight.Kill(); }));
}

}  // namespace chain_feedback
