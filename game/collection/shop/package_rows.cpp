/*
 * Connects the package rows to their models through subscriptions held by the caller's disposer,
 * so a row stops reacting when that scope ends. State flows from the reactive properties to the
 * row through weak pointers, which turns a change that comes after the view is gone into a no-op.
 * Taps flow the other way, into the model. Models are captured by reference and must outlive the
 * subscriptions.
 */
#include "game/collection/shop/package_rows.hpp"

#include <fmt/format.h>

#include "engine/rx/combine_latest.hpp"
#include "game/frame/views/view_parts.hpp"

namespace shop {

namespace {

// Doubles as the mark of a price not yet set: AddPurchaseRow compares the shown text with it.
constexpr const char* KBuyText = "Buy";

// The handler outlives the by-value services struct, so it keeps a pointer to the audio service
// itself and owns the action.
void OnBuyClicked(IapPackageView& view, PackageRowServices services, std::function<void()> action) {
    services.disposer.Add(view.BuyButton().OnClick().Subscribe(
        [audio = &services.audioService, action = std::move(action)](engine::rx::Unit) {
            audio->PlayButtonClickSfx();
            action();
        }));
}

}  // namespace

void AddPurchaseRow(views::IViewFactory<IapPackageView>& rows, IIapPackageModel& model, PurchaseRow row,
                    PackageRowServices services) {
    auto view = rows.Instantiate(services.disposer, row.section.GetNode());
    view->GetNode().SetName(model.StoreId());
    view->SetIcon(std::move(row.icon));
    view->SetAmount(std::to_string(row.amount));
    view->SetPrice(KBuyText);
    auto weak = views::WeakOf(*view);
    services.disposer.Add(model.Initialized().AsObservable().Subscribe([weak, &model](bool initialized) {
        auto live = weak.lock();
        if (!live) return;
        // Set once, at the store's first readiness.
        if (initialized && live->Price().GetText() == KBuyText) live->SetPrice(model.LocalizedPrice());
        // Follows readiness both ways, unlike the price, which stays once set.
        live->BuyButton().interactable = initialized;
    }));
    OnBuyClicked(*view, services, [&model, services, announcement = row.announcement] {
        // The result may arrive after this handler has returned, so the callback holds the
        // broker's address and its own copy of the announcement. Any result but Complete passes
        // silently.
        model.Buy([broker = &services.messageBroker, announcement](iap::IapPurchaseResult result) {
            if (result == iap::IapPurchaseResult::Complete) broker->Publish(announcement);
        });
        // Runs as soon as Buy returns, whatever the outcome; the callback above does not save.
        services.savegameService.Save(false);
    });
}

void BindAdPackageRow(IapPackageView& view, AdPackageRowModel model, std::string amountText,
                      rewards::ItemReceivedEvent announcement, PackageRowServices services) {
    view.SetAmount(std::move(amountText));
    auto weak = views::WeakOf(view);
    services.disposer.Add(model.isAdReady.AsObservable().Subscribe([weak](bool ready) {
        if (auto live = weak.lock()) live->BuyButton().interactable = ready;
    }));
    // Either property changing decides visibility again: unlocked but with no ad left for today
    // gives false and hides the row. Ad readiness plays no part here and only greys the button.
    services.disposer.Add(
        engine::rx::CombineLatest(model.canWatchAd.AsObservable(), model.isUnlocked.AsObservable(),
                                  [](bool canWatch, bool unlocked) { return canWatch && unlocked; })
            .Subscribe([weak](bool visible) {
                if (auto live = weak.lock()) live->SetVisible(visible);
            }));
    // watchAd and services are copied because the parameters are gone by the time of a tap.
    OnBuyClicked(view, services, [watchAd = model.watchAd, services, announcement] {
        watchAd([services, announcement](ads::VideoResult result) {
            if (result != ads::VideoResult::Finished) return;
            services.savegameService.Save(false);
            services.messageBroker.Publish(announcement);
        });
    });
}

void BindFreePackageRow(IapPackageView& view, ICoinFreePackageModel& model, PackageRowServices services) {
    view.SetAmount(std::to_string(model.CoinAmount()));
    auto weak = views::WeakOf(view);
    services.disposer.Add(model.IsActive().AsObservable().Subscribe([weak](bool active) {
        if (auto live = weak.lock()) live->SetVisible(active);
    }));
    OnBuyClicked(view, services, [&model, services] {
        // Read before Buy, which moves tutorials on, so the announced amount is the one in force
        // at the tap.
        const uint32_t amount = model.CoinAmount();
        model.Buy();
        services.savegameService.Save(false);
        services.messageBroker.Publish(rewards::ItemReceivedEvent::Coin(rewards::ItemSource::Gift, amount));
    });
}

void BindChestRow(IapPackageView& view, ChestRowModel model, PackageRowServices services) {
    view.SetAmount("x1");
    auto weak = views::WeakOf(view);
    // The tutorial's step is only a signal to read the price again. The tag draws the first sprite
    // of the atlas set on the price text, so a price of 100 becomes "<sprite index=0>100".
    services.disposer.Add(model.wallpapersTutorial.AsObservable().Subscribe(
        [weak, &chest = model.chest](tutorial::TutorialProgressType) {
            if (auto live = weak.lock()) live->SetPrice(fmt::format("<sprite index=0>{0}", chest.Price()));
        }));
    // Both values are ignored and the chest is asked instead, which keeps the rule for buying in
    // one place.
    services.disposer.Add(engine::rx::CombineLatest(model.resources.Coins().AsObservable(),
                                                    model.wallpapersTutorial.AsObservable(),
                                                    [&chest = model.chest](uint32_t, tutorial::TutorialProgressType) {
                                                        return chest.CanBuy();
                                                    })
                              .Subscribe([weak](bool canBuy) {
                                  if (auto live = weak.lock()) live->BuyButton().interactable = canBuy;
                              }));
    // Checked again at the tap, since the button only reflects the last change of coins or
    // tutorial. This row bypasses OnBuyClicked, so no click sound, save or announcement is made
    // here.
    services.disposer.Add(view.BuyButton().OnClick().Subscribe([&chest = model.chest](engine::rx::Unit) {
        if (chest.CanBuy()) chest.BuyChest();
    }));
}

}  // namespace shop
