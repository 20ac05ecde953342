/*
 * Runs the received-item card as a state machine: Hidden, Opening, Open, Closing and back to
 * Hidden. Show and Close start an animation, and the view's callbacks report its end and complete
 * the step. A step is taken only from the state it belongs to, so late callbacks and repeated
 * closes do nothing. Coins and spins gather in pending totals that are zeroed as they are handed
 * over.
 */
#include "game/collection/rewards/received_item_popup_controller.hpp"

#include <typeindex>

namespace rewards {

namespace {

// Opening, closing and the filter in AnnouncementClosed must use this same key, or listeners would
// miss the card.
const std::type_index KViewType = typeid(ReceivedItemPopupView);

}  // namespace

ReceivedItemPopupController::ReceivedItemPopupController(engine::di::Lazy<ReceivedItemPopupView> lazyView,
                                                         ReceivedItemLooks looks, ReceivedItemPopupParts parts)
    : _lazyView(std::move(lazyView)), _looks(looks), _parts(parts) {
    _parts.disposer.Add(_viewSubscriptions);
    lifetime::OnDisposal(_parts.disposer, _alive.Guard([this] { OnDispose(); }));
}

// The timers' callbacks hold a plain pointer to this controller, so they must not outlive it.
ReceivedItemPopupController::~ReceivedItemPopupController() { StopTimers(); }

void ReceivedItemPopupController::Initialize() {
    _parts.disposer.Add(_parts.messageBroker.Receive<ItemReceivedEvent>().Subscribe(
        [this](const ItemReceivedEvent& event) { Show(event); }));
}

engine::rx::Observable<engine::rx::Unit> ReceivedItemPopupController::AnnouncementClosed() const {
    return _parts.popupService.PopupClosed()
        .AsObservable()
        .Where([](const std::type_index& type) { return type == KViewType; })
        .AsUnitObservable();
}

void ReceivedItemPopupController::InitializeView() {
    _view = _lazyView.Get();
    _view->Canvas().SetCamera(_parts.overlayCameraView.GetCamera());
    _viewSubscriptions->Add(_view->CloseButton().OnClick().Subscribe([this](engine::rx::Unit) { Close(); }));
    _viewSubscriptions->Add(_view->OpenCallback().Subscribe([this](engine::rx::Unit) { OnPopupOpened(); }));
    _viewSubscriptions->Add(_view->CloseCallback().Subscribe([this](engine::rx::Unit) { OnPopupClosed(); }));
}

void ReceivedItemPopupController::Show(const ItemReceivedEvent& event) {
    const auto look = _looks.For(event);
    // Leaving here, before the view is resolved, means an event without a look makes no sound and
    // starts no timer.
    if (!look) return;
    if (!_view) InitializeView();
    _parts.audioService.PlayReceivedItemSfx();
    _view->SetItemSprite(look->sprite);
    _view->SetItemDescription(look->description);
    // Added before the switch, because an open card flies its coins there. With 50 coins and then
    // 30 more during the opening, one flight of 80 follows.
    if (event.Type == ItemType::Coin) _pendingCoins += event.Amount;
    if (event.Type == ItemType::Spin) _pendingSpins += event.Amount;

    switch (_state) {
        case State::Hidden:
            _state = State::Opening;
            _view->SetVisible(true);
            _parts.popupService.PopupOpen().OnNext(KViewType);
            break;
        case State::Closing:
            _state = State::Opening;
            // No new opening is announced, since the registry has not yet been told of a close.
            _view->Reopen();
            break;
        case State::Open: FlyCoins(); break;
        case State::Opening: break;
    }
    // A new message does not extend the showing: with messages at 0 s and 2 s the card closes at 3
    // s, one second after the second.
    auto timer = _parts.tweens.DelayedCall(KAutoCloseSeconds, [this] { Close(); }, true);
    _closeTweens.push_back(tweens::ToDisposable(timer, false));
}

void ReceivedItemPopupController::Close() {
    if (!_view || _state == State::Hidden || _state == State::Closing) return;
    StopTimers();
    _state = State::Closing;
    _view->Close();
}

void ReceivedItemPopupController::OnPopupOpened() {
    // An opening's end that arrives after Close must not turn Closing back into Open.
    if (_state != State::Opening) return;
    _state = State::Open;
    FlyCoins();
}

void ReceivedItemPopupController::OnPopupClosed() {
    // If the card was reopened meanwhile, a late end of the closing must not hide it.
    if (_state != State::Closing) return;
    _state = State::Hidden;
    // Coins of a card closed before its opening ended fly from where it stood.
    FlyCoins();
    _view->SetVisible(false);
    _parts.slotsPersistence.BufferedSpins().Debuffer(std::exchange(_pendingSpins, 0));
    // Announced last, so a listener that shows the next reward finds the card hidden and its
    // totals empty.
    _parts.popupService.PopupClosed().OnNext(KViewType);
}

void ReceivedItemPopupController::FlyCoins() {
    const uint32_t coins = std::exchange(_pendingCoins, 0);
    if (coins == 0) return;
    _parts.particleAttractorService.SpawnCoinParticles(_parts.particleCamera.WorldPositionOf(_view->ItemTransform()),
                                                       coins);
}

void ReceivedItemPopupController::StopTimers() {
    // Close can come from a timer's own callback, so the list is emptied before its timers are
    // disposed.
    for (auto& timer : std::exchange(_closeTweens, {})) timer->Dispose();
}

void ReceivedItemPopupController::OnDispose() {
    StopTimers();
    // A hidden card has already announced its close, or was never opened, so nothing is sent
    // twice.
    if (_state == State::Hidden) return;
    _state = State::Hidden;
    if (_view && _view->Visible()) _view->SetVisible(false);
    _parts.popupService.PopupClosed().OnNext(KViewType);
}

}  // namespace rewards
