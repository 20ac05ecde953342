#pragma once
// The shop's package rows, each wired for as long as the scope it is given:
// - a purchase row, made from the row template as the last child of its section:
//   "Buy" and an inert button until the store is ready, then the store's price; a
//   tap starts the purchase and saves at once; a completed purchase is announced;
// - an ad row: shown while its package may be watched today and is unlocked,
//   tappable while an ad is ready; a finished ad is saved and announced;
// - the free-coins row: shown while the shop tutorial runs; a tap pays the coins,
//   saves and announces them;
// - the wallpaper chest row: one chest for its price, which follows the wallpapers
//   tutorial (free while it runs); tappable while the coins cover that price, so a
//   change of either the coins or the price is followed.
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/rx/message_broker.hpp"
#include "engine/scene/rect_transform.hpp"
#include "game/collection/shop/i_purchase_package_models.hpp"
#include "game/collection/wallpapers/chest_model.hpp"
#include "game/collection/shop/iap_package_view.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/resources/i_resources_service.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"
#include "game/frame/views/i_view_factory.hpp"
#include "game/services/ads/i_ads_service.hpp"
#include "game/gameplay/core/item_received_event.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"

namespace shop {

// What every row works with.
struct PackageRowServices {
    audio::IAudioService& audioService;
    savegame::ISavegameService& savegameService;
    engine::rx::MessageBroker& messageBroker;
    lifetime::IDisposer& disposer;
};

struct PurchaseRow {
    engine::scene::RectTransform& section;
    engine::gfx::Sprite icon;
    uint32_t amount;
    // Published when a purchase completes.
    rewards::ItemReceivedEvent announcement;
};

void AddPurchaseRow(views::IViewFactory<IapPackageView>& rows, IIapPackageModel& model, PurchaseRow row,
                    PackageRowServices services);

// The part of an ad package that its row shows.
struct AdPackageRowModel {
    const engine::rx::IReadOnlyReactiveProperty<bool>& isAdReady;
    const engine::rx::IReadOnlyReactiveProperty<bool>& canWatchAd;
    const engine::rx::IReadOnlyReactiveProperty<bool>& isUnlocked;
    std::function<void(ads::AdCallback)> watchAd;
};

template <class AdPackageModel>
AdPackageRowModel RowModelOf(AdPackageModel& model) {
    return {model.IsAdReady(), model.CanWatchAd(), model.IsUnlocked(),
            [&model](ads::AdCallback callback) { model.WatchAd(std::move(callback)); }};
}

void BindAdPackageRow(IapPackageView& view, AdPackageRowModel model, std::string amountText,
                      rewards::ItemReceivedEvent announcement, PackageRowServices services);

void BindFreePackageRow(IapPackageView& view, ICoinFreePackageModel& model, PackageRowServices services);

// What the chest row shows and follows.
struct ChestRowModel {
    wallpapers::IChestModel& chest;
    const resources::IResourcesService& resources;
    const engine::rx::IReadOnlyReactiveProperty<tutorial::TutorialProgressType>& wallpapersTutorial;
};

void BindChestRow(IapPackageView& view, ChestRowModel model, PackageRowServices services);

}  // namespace shop
