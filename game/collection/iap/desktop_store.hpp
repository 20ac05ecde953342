#pragma once
// The purchase store off the phone, for a person at the desktop. It sells the
// products of its own content that the game starts it with, at their price texts.
// A purchase opens the confirm dialog: Buy pays (the transaction is written to the
// data folder at once) and the store hands it to the game after a short wait, as a
// phone's store would; Cancel and Fail report the player's cancellation and a
// declined payment. Transactions the game has not finished, also those of an
// earlier run, are handed over again right after every start. Every answer comes
// at the start of a later frame's update.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/frame_scheduler.hpp"
#include "game/collection/iap/desktop_store_config.hpp"
#include "game/collection/iap/desktop_store_dialog_view.hpp"
#include "game/collection/iap/i_store.hpp"
#include "game/collection/iap/store_transactions_file.hpp"
#include "game/frame/lifetime/disposer.hpp"

namespace iap {

class DesktopStore final : public IStore {
public:
    // From Buy to the store's answer, on unscaled time.
    static constexpr double KPaymentSeconds = 1;

    DesktopStore(const DesktopStoreConfig& config, StoreTransactionsFile& transactions,
                 std::function<std::shared_ptr<DesktopStoreDialogView>()> dialog,
                 const engine::loop::FrameScheduler& scheduler, lifetime::IDisposer& disposer);
    DesktopStore(const DesktopStore&) = delete;
    DesktopStore& operator=(const DesktopStore&) = delete;

    void Initialize(std::vector<std::string> consumableProductIds, IStoreListener& listener) override;
    std::vector<StoreProduct> Products() const override { return _products; }
    void InitiatePurchase(const std::string& productId) override;
    void RestoreTransactions(std::function<void(bool)> callback) override;

private:
    enum class Choice { Buy, Cancel, Fail };
    struct Payment {
        double due;  // unscaled seconds
        StorePurchase purchase;
    };

    DesktopStoreDialogView& Dialog();
    void Answer(Choice choice);
    void Hand(const StorePurchase& purchase);
    void HandPending();
    void HandPaid();
    void Post(std::function<void()> event);
    void DeliverQueued();

    const DesktopStoreConfig& _config;
    StoreTransactionsFile& _transactions;
    std::function<std::shared_ptr<DesktopStoreDialogView>()> _makeDialog;
    std::shared_ptr<DesktopStoreDialogView> _dialog;
    const engine::loop::FrameScheduler& _scheduler;
    lifetime::IDisposer& _disposer;
    IStoreListener* _listener = nullptr;
    std::vector<StoreProduct> _products;
    // The product whose dialog is open.
    std::optional<std::string> _asking;
    // Paid in this run, waiting for their answer.
    std::vector<Payment> _paid;
    std::vector<std::function<void()>> _queue;
};

}  // namespace iap
