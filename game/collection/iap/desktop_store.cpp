/*
 * Simulates a purchase store with a confirm dialog, a queue of events and a list of waiting
 * payments. Each frame update first delivers the queued events and then hands over payments whose
 * wait has ended, so the listener is never called from inside a call to the store. A bought
 * transaction is recorded before the wait begins and is finished only when the listener reports it
 * complete. Initialize must have been delivered before a purchase can start.
 */
#include "game/collection/iap/desktop_store.hpp"

#include <algorithm>

namespace iap {

DesktopStore::DesktopStore(const DesktopStoreConfig& config, StoreTransactionsFile& transactions,
                           std::function<std::shared_ptr<DesktopStoreDialogView>()> dialog,
                           const engine::loop::FrameScheduler& scheduler, lifetime::IDisposer& disposer)
    : _config(config),
      _transactions(transactions),
      _makeDialog(std::move(dialog)),
      _scheduler(scheduler),
      _disposer(disposer) {
    // The subscription captures this and is given to the disposer, so it has to be disposed before
    // the store is destroyed.
    _disposer.Add(_scheduler.EveryUpdate().Subscribe([this](int64_t) {
        DeliverQueued();
        HandPaid();
    }));
}

void DesktopStore::Initialize(std::vector<std::string> consumableProductIds, IStoreListener& listener) {
    Post([this, ids = std::move(consumableProductIds), &listener] {
        // A second start is ignored; the first listener and product list stay.
        if (_listener) return;
        _listener = &listener;
        for (const auto& id : ids) {
            // Ids the config does not list are skipped. Every entry in _products therefore has a
            // config entry.
            if (const auto* product = _config.Find(id)) _products.push_back({product->id, product->price, true});
        }
        if (_products.empty()) {
            listener.OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
            return;
        }
        // The listener hears of the start before it gets left-over purchases, so it is ready when
        // ProcessPurchase comes.
        listener.OnInitialized();
        HandPending();
    });
}

void DesktopStore::InitiatePurchase(const std::string& productId) {
    const auto fail = [this, productId](PurchaseFailureReason reason) {
        Post([this, productId, reason] { _listener->OnPurchaseFailed(productId, reason); });
    };
    // Until the start has been delivered there is no listener to report to, so the request is
    // dropped.
    if (!_listener) return;
    if (_asking) return fail(PurchaseFailureReason::ExistingPurchasePending);
    const auto sold = std::ranges::find(_products, productId, &StoreProduct::id);
    if (sold == _products.end()) return fail(PurchaseFailureReason::ProductUnavailable);
    // Blocks further purchases until the dialog is answered. A payment still waiting in _paid does
    // not block a new one.
    _asking = productId;
    auto& dialog = Dialog();
    dialog.SetProduct(_config.Find(productId)->title, sold->localizedPrice);
    dialog.SetVisible(true);
}

void DesktopStore::RestoreTransactions(std::function<void(bool)> callback) {
    Post([this, callback = std::move(callback)] {
        // The listener is checked at delivery, not at the call, so a restore requested right after
        // Initialize in the same frame still reports true.
        if (callback) callback(_listener != nullptr);
        if (_listener) HandPending();
    });
}

DesktopStoreDialogView& DesktopStore::Dialog() {
    // Created on the first purchase and then reused, so each button is subscribed once.
    if (!_dialog) {
        _dialog = _makeDialog();
        const std::pair<engine::ui::Button*, Choice> choices[] = {{&_dialog->BuyButton(), Choice::Buy},
                                                                   {&_dialog->CancelButton(), Choice::Cancel},
                                                                   {&_dialog->FailButton(), Choice::Fail}};
        for (const auto& [button, choice] : choices) {
            _disposer.Add(button->OnClick().Subscribe([this, choice](engine::rx::Unit) { Answer(choice); }));
        }
    }
    return *_dialog;
}

void DesktopStore::Answer(Choice choice) {
    if (!_asking) return;
    // Clearing the product first makes a second click on the dialog do nothing.
    const auto productId = *std::exchange(_asking, std::nullopt);
    _dialog->SetVisible(false);
    if (choice == Choice::Buy) {
        // Add records the transaction now, so quitting during the wait loses nothing: the next
        // start hands it over. Bought at 10.0 seconds, it is due at 11.0.
        _paid.push_back({_scheduler.Time().UnscaledTime() + KPaymentSeconds, _transactions.Add(productId)});
        return;
    }
    const auto reason =
        choice == Choice::Cancel ? PurchaseFailureReason::UserCancelled : PurchaseFailureReason::PaymentDeclined;
    Post([this, productId, reason] { _listener->OnPurchaseFailed(productId, reason); });
}

void DesktopStore::Hand(const StorePurchase& purchase) {
    // A restore may have handed it over already.
    if (!_transactions.IsPending(purchase.transactionId)) return;
    // Any other result leaves the transaction pending, to be handed over by a later restore or
    // start.
    if (_listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete) {
        _transactions.Finish(purchase.transactionId);
    }
}

void DesktopStore::HandPending() {
    // A copy: finishing a transaction changes the list.
    const auto pending = _transactions.Pending();
    for (const auto& purchase : pending) Hand(purchase);
}

void DesktopStore::HandPaid() {
    const double now = _scheduler.Time().UnscaledTime();
    // Payments not yet due move to the front and the returned range holds the rest. At now = 5.0,
    // dues of 4.5 and 5.0 are handed over and 5.2 stays. The order among them is not kept.
    const auto due = std::ranges::partition(_paid, [now](const Payment& payment) { return payment.due > now; });
    std::vector<Payment> handed(due.begin(), due.end());
    // Removed before the listener runs, so the loop does not depend on _paid.
    _paid.erase(due.begin(), due.end());
    for (const auto& payment : handed) Hand(payment.purchase);
}

void DesktopStore::Post(std::function<void()> event) { _queue.push_back(std::move(event)); }

void DesktopStore::DeliverQueued() {
    // Events posted while these are delivered wait for the next frame.
    auto due = std::exchange(_queue, {});
    for (auto& event : due) event();
}

}  // namespace iap
