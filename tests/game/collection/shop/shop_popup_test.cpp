/*
 * Runs the shop popup from the open command to the payout over real models, with a store and ads
 * that the tests answer by hand. A test sets tutorials and coins, calls Start to build the package
 * models and the controller, and then opens the shop through the broker. Effects are read from the
 * rows, the coin total, the number of saves and the list of announced items. Start must come
 * before Open, because the shop's controller does not exist until then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/context.hpp"
#include "engine/loop/frame_scheduler.hpp"
#include "engine/loop/game_time.hpp"
#include "engine/platform/network_state.hpp"
#include "engine/platform/platform_info.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/template_registry.hpp"
#include "engine/time/fake_clock.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/collection/iap/iap_config.hpp"
#include "game/collection/iap/iap_service.hpp"
#include "game/collection/shop/coin_ad_package_model.hpp"
#include "game/collection/shop/coin_free_package_model.hpp"
#include "game/collection/shop/shop_controller.hpp"
#include "game/collection/shop/shop_model.hpp"
#include "game/collection/shop/shop_package_model_pool.hpp"
#include "game/collection/shop/spins_ad_package_model.hpp"
#include "game/frame/busy/activity_indicator_model.hpp"
#include "game/frame/pause/network_connection_service.hpp"
#include "game/frame/persistence/slots_persistence.hpp"
#include "game/frame/popups/popup_service.hpp"
#include "game/frame/views/view_bindings.hpp"
#include "game/frame/resources/resources_service.hpp"
#include "game/frame/views/view_bindings.hpp"
#include "game/gameplay/boosters/booster_config.hpp"
#include "game/gameplay/particles/particle_target_service.hpp"
#include "game/gameplay/tutorial/tutorial_model.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/support/answering_ads.hpp"
#include "tests/support/counting_savegame_service.hpp"
#include "tests/support/overlay_camera.hpp"
#include "tests/support/recording_audio_service.hpp"
#include "tests/support/scriptable_store.hpp"
#include "tests/support/shared_art_kit.hpp"
#include "tests/support/switchable_pause.hpp"

namespace shop {
namespace {

using rewards::ItemReceivedEvent;
using rewards::ItemSource;
using rewards::ItemType;
using tutorial::TutorialProgressType;

constexpr double KFrame = 0.05;

// A spins package and two coin packages, the small one listed twice (the later
// entry is the one sold).
constexpr const char* KCatalogue = R"({
    "coinSprite": "icon/coin", "coinPackageSprite": "icon/coin", "spinPackageSprite": "icon/spin",
    "spinsPackages": [{"storeId": "spins.20", "name": "Spins", "spinsAmount": 20}],
    "coinPackages": [{"storeId": "coins.small", "name": "Old", "coinsAmount": 50},
                     {"storeId": "coins.big", "name": "Big", "coinsAmount": 3000},
                     {"storeId": "coins.small", "name": "Small", "coinsAmount": 120}]})";

// The wallpaper chest as the shop sees it: free while the wallpapers tutorial runs,
// 900 coins afterwards; the test counts the purchases.
struct CountingChest final : wallpapers::IChestModel {
    CountingChest(tutorial::ITutorialModel& tutorial, resources::IResourcesService& resources)
        : tutorial(tutorial), resources(resources) {}
    engine::rx::Observable<std::vector<wallpapers::ChestRewardData>> ChestOpened() const override {
        return engine::rx::Observable<std::vector<wallpapers::ChestRewardData>>::Never();
    }
    // Follows the current price, so it changes with the tutorial as well as with the coins. At
    // price 0 no coins are needed.
    bool CanBuy() const override { return resources.EnoughCoins(Price()); }
    uint32_t Price() const override {
        return tutorial.WallpapersTutorial().Value() == TutorialProgressType::InProgress ? 0 : 900;
    }
    void OpenChest() override {}
    // Counts the purchase and leaves the coins alone, so a test that wants them spent subtracts
    // them itself.
    void BuyChest() override { ++bought; }

    tutorial::ITutorialModel& tutorial;
    resources::IResourcesService& resources;
    int bought = 0;
};

// Components get zero scaled time, as in a paused game. An inactive node shuts out its whole
// branch, so hidden sections get no updates.
void UpdateTree(engine::scene::Node& node, float unscaled) {
    if (!node.ActiveSelf()) return;
    for (const auto& component : node.Components()) {
        if (component->IsEnabled()) component->Update(0, unscaled);
    }
    for (const auto& child : node.Children()) UpdateTree(*child, unscaled);
}

// The game context's shop over a real save, coins, spins, tutorial, purchases on a
// store the test answers and ads the test answers; the game paused.
class ShopPopupTest : public ::testing::Test {
protected:
    ShopPopupTest() {
        // The store says what a package costs and the catalogue what it holds; a row joins the two
        // by store id.
        store.products = {{"spins.20", "€1.99", true}, {"coins.small", "€0.99", true}, {"coins.big", "€4.99", true}};
        context->BindInstance(test_support::SharedArtKit()).AsSelf();
        auto templates = std::make_shared<engine::scene::TemplateRegistry>();
        templates->Register(IapPackageView::KTemplateId,
                            [] { return IapPackageView::Create(*test_support::SharedArtKit()); });
        context->BindInstance(templates).AsSelf();
        // The empty shared_ptr as owner makes this a pointer that does not own tweens, a member of
        // the fixture. An ordinary shared_ptr to its address would delete the member when the last
        // copy went.
        context->BindInstance(std::shared_ptr<engine::tween::TweenManager>(std::shared_ptr<void>(), &tweens)).AsSelf();
        views::BindViewTemplate<ShopView>(*context, views);
        views::BindViewFactory<IapPackageView>(*context, IapPackageView::KTemplateId);
        context->BindFactory<hud_coins::HudCoinsController::Factory>(
            [this](engine::di::Context&, hud_coins::HudCoinsView& view, lifetime::IDisposer& scope) {
                // pool is dereferenced when the factory is called, not when it is bound. It is
                // still empty in the constructor, and Start fills it before building the
                // controller.
                return std::make_shared<hud_coins::HudCoinsController>(
                    view, hud_coins::HudCoinsServices{resources, targets, broker, *pool, shopModel, audio}, scope);
            });
        disposer.Add(broker.Receive<ItemReceivedEvent>().Subscribe(
            [this](const ItemReceivedEvent& event) { announced.push_back(event); }));
    }

    // Builds the shop over the save as the test left it.
    void Start() {
        // The network is ticked before the purchase service that uses it starts, and the pool is
        // filled before the controller that takes it is built.
        network.Tick();
        iapService.Initialize();
        const DailyAdPackage::Services services{ads, clock, scheduler, appPause.AsObservable(), disposer};
        pool.emplace(config, iapService,
                     std::make_shared<SpinsAdPackageModel>(savegame.Ads, spins, ads, clock, scheduler,
                                                           appPause.AsObservable(), disposer),
                     std::make_shared<CoinFreePackageModel>(tutorial, boosterConfig, resources),
                     std::make_shared<CoinAdPackageModel>(savegame.Ads, resources, tutorial, broker, services));
        controller.emplace(popups::PopupParts<ShopView>{engine::di::Lazy<ShopView>(*context), pause, audio, popups,
                                                         disposer, tweens},
                           ShopServices{overlay, *pool, *context->Resolve<views::IViewFactory<IapPackageView>>(), config,
                                        *test_support::SharedArtKit(), chest, resources,
                                        *context->Resolve<hud_coins::HudCoinsController::Factory>(), tutorial, saves,
                                        broker});
        controller->Initialize();
    }
    void Open(std::optional<ItemType> category = std::nullopt) {
        broker.Publish(OpenShopCommand{category});
        // Twelve frames, after which the tests treat the shop as open. A test that cares about the
        // first frame publishes the command itself.
        Advance(0.6);
    }
    void Advance(double seconds) {
        // The 1e-9 keeps rounding in the running sum from adding a frame. Within a frame the
        // scheduler runs first, then the views, then the tweens.
        for (double t = 0; t < seconds - 1e-9; t += KFrame) {
            time.BeginFrame(KFrame);
            scheduler.RunUpdate();
            UpdateTree(*views, static_cast<float>(KFrame));
            tweens.Update(0, KFrame);
        }
    }
    // Needs the shop to have been opened once, since the view is made lazily and the node is
    // dereferenced without a check.
    ShopView& View() { return *views::ViewOf<ShopView>(*views->Find("ShopView")); }
    // The path starts inside the scroll content, whereas Shown starts at Content. A missing row
    // gives null, but a hidden row is still found, so a test asks Visible() separately.
    IapPackageView* Row(const std::string& path) {
        auto* node = views->Find("ShopView/Content/scrollRect/content/" + path);
        return node ? node->GetComponent<IapPackageView>() : nullptr;
    }
    bool Shown(const std::string& path) {
        auto* node = views->Find("ShopView/Content/" + path);
        // Takes the parents into account, so a child of a hidden section counts as not shown.
        return node && node->ActiveInHierarchy();
    }
    // With one argument the slots tutorial goes back to Locked, which hides the spins section even
    // if it was finished before.
    void SetTutorial(TutorialProgressType organize, TutorialProgressType slots = TutorialProgressType::Locked) {
        tutorial.OrganizeBoosterTutorial().SetValue(organize);
        tutorial.SlotsTutorial().SetValue(slots);
    }

    std::shared_ptr<engine::di::Context> context = engine::di::Context::CreateRoot();
    std::shared_ptr<engine::scene::Node> views = engine::scene::Node::Create("views");
    engine::loop::GameTime time;
    engine::loop::FrameScheduler scheduler{time};
    engine::time::FakeClock clock{engine::time::DateTime(2026, 3, 15, 12, 0, 0, engine::time::DateTimeKind::Utc)};
    lifetime::Disposer disposer;
    savegame::Savegame savegame;
    tutorial::TutorialModel tutorial{savegame, disposer};
    resources::ResourcesService resources{savegame.Resources, disposer, scheduler};
    persistence::SlotsPersistence spins{savegame.Slots, disposer, scheduler};
    test_support::CountingSavegameService saves{savegame};
    test_support::RecordingAudioService audio;
    test_support::SwitchablePause pause{true};
    test_support::AnsweringAds ads;
    popups::PopupService popups{disposer};
    engine::tween::TweenManager tweens;
    engine::rx::MessageBroker broker;
    engine::rx::Subject<bool> appPause;
    particles::ParticleTargetService targets;
    busy::ActivityIndicatorModel busy;
    engine::platform::NetworkState device;
    pausing::NetworkConnectionService network{device};
    engine::platform::PlatformInfo platform{engine::platform::RuntimePlatform::Desktop, false};
    // The id coins.small is listed with 50 and with 120 coins. It yields one package with the
    // place of the first entry and the contents of the last: coins.small with 120, then coins.big.
    iap::IapConfig config = iap::IapConfig::Parse(KCatalogue);
    boosters::BoosterConfig boosterConfig =
        boosters::BoosterConfig::Load(std::filesystem::path(FERNWICK_SOURCE_DIR) / "content");
    iap::PurchaseGrants grants{config, resources, spins, saves};
    test_support::ScriptableStore store;
    iap::IapService iapService{store, config, {network, busy, grants, broker, platform, disposer}};
    ShopModel shopModel{tutorial};
    CountingChest chest{tutorial, resources};
    test_support::OverlayCamera overlayCamera;
    controls::OverlayCameraView& overlay = overlayCamera.view;
    // Empty until Start, so a test can shape the state the models are built from. The controller
    // is declared after the pool it uses and is therefore destroyed first.
    std::optional<ShopPackageModelPool> pool;
    std::optional<ShopController> controller;
    std::vector<ItemReceivedEvent> announced;
};

TEST_F(ShopPopupTest, TheShopUnlocksWithTheOrganizeBooster) {
    // No Start is needed, as this model is built from the tutorial alone and follows it at once.
    SetTutorial(TutorialProgressType::Locked);
    EXPECT_FALSE(shopModel.ShopUnlocked().Value());
    SetTutorial(TutorialProgressType::Shop);
    EXPECT_TRUE(shopModel.ShopUnlocked().Value());
}

TEST_F(ShopPopupTest, ACategoryJumpsToItsSectionAtOnceAndNoCategoryKeepsWhereThePlayerLeftIt) {
    // With the slots tutorial finished the spins section is shown above the coins, which gives the
    // jump a distance to cover.
    SetTutorial(TutorialProgressType::Finished, TutorialProgressType::Finished);
    Start();
    store.Ready();
    broker.Publish(OpenShopCommand{ItemType::Coin});
    Advance(KFrame);
    auto& scroll = View().ScrollRect();
    // Positions grow upwards, so a section below the top has a negative y, and its negation is the
    // distance to scroll. It is capped at MaxScroll because a section near the end cannot be
    // brought to the top.
    const float coinsSection = -View().CoinsParent().anchoredPosition.y;
    ASSERT_GT(coinsSection, 0) << "the spins section comes first";
    EXPECT_FLOAT_EQ(scroll.ScrollPosition(), std::min(coinsSection, scroll.MaxScroll())) << "after one frame";
    EXPECT_EQ(popups.AnyPopupsOpen().Value(), true);

    Advance(1);
    // After a second for the closing, the scroll is set to the middle by hand, so the position to
    // be kept is one the test chose.
    controller->ClosePopup();
    Advance(1);
    scroll.SetNormalizedPosition(0.5f);
    const float left = scroll.ScrollPosition();
    Open();
    EXPECT_FLOAT_EQ(scroll.ScrollPosition(), left);
}

TEST_F(ShopPopupTest, TheShopTutorialHoldsTheBoardOnlyOnceTheShopIsInTheGame) {
    SetTutorial(TutorialProgressType::Shop);
    // The tutorial already stands at Shop, yet the overlay waits until Start has built the shop.
    // Opening it is not needed.
    EXPECT_FALSE(tutorial.OverlayTutorialInProgress().Value()) << "no shop yet to take the free coins in";
    Start();
    EXPECT_TRUE(tutorial.OverlayTutorialInProgress().Value());
    SetTutorial(TutorialProgressType::InProgress);
    EXPECT_FALSE(tutorial.OverlayTutorialInProgress().Value()) << "the next step is the booster button's";
}

TEST_F(ShopPopupTest, TheShopTutorialOffersTheOrganizeBoostersPriceForFree) {
    // All three boosters stand at Shop, so the tap shows which ones it moves: Organize and Evolve
    // go on to InProgress, Swap stays.
    SetTutorial(TutorialProgressType::Shop);
    tutorial.EvolveBoosterTutorial().SetValue(TutorialProgressType::Shop);
    tutorial.SwapBoosterTutorial().SetValue(TutorialProgressType::Shop);
    Start();
    Open();
    const uint32_t cost = boosterConfig.GetBoosterSettings(boosters::BoosterType::Organize).Cost();
    auto* free = Row("coinsParent/coinsFreeIapPackage");
    ASSERT_TRUE(free && free->Visible());
    EXPECT_EQ(free->Amount().GetText(), std::to_string(cost));
    EXPECT_TRUE(Shown("tutorialOverlay"));
    EXPECT_FALSE(Shown("header/closeButton/closeTutorialArrow"));

    popups::testing::Click(free->BuyButton());
    // No frame has run since the tap, so payout, save, announcement and tutorial step all happen
    // inside the click. The coins count in the total at once, and the same amount stays buffered.
    EXPECT_EQ(resources.Coins().Value(), cost);
    EXPECT_EQ(resources.BufferedCoins().BufferedAmount(), cost);
    EXPECT_EQ(saves.saves, 1);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].Type, ItemType::Coin);
    EXPECT_EQ(announced[0].Source, ItemSource::Gift);
    EXPECT_EQ(announced[0].Amount, cost);
    EXPECT_FALSE(free->Visible());
    EXPECT_FALSE(Shown("tutorialOverlay"));
    EXPECT_TRUE(Shown("header/closeButton/closeTutorialArrow"));
    EXPECT_EQ(tutorial.OrganizeBoosterTutorial().Value(), TutorialProgressType::InProgress);
    EXPECT_EQ(tutorial.EvolveBoosterTutorial().Value(), TutorialProgressType::InProgress);
    EXPECT_EQ(tutorial.SwapBoosterTutorial().Value(), TutorialProgressType::Shop) << "never touched here";
}

TEST_F(ShopPopupTest, APurchaseRowWaitsForTheStoreThenSellsAndAnnouncesOnlyWhatCompletes) {
    SetTutorial(TutorialProgressType::Finished, TutorialProgressType::Finished);
    Start();
    Open();
    const struct {
        const char* row;
        const char* price;
        ItemType type;
        uint32_t amount;
    } cases[] = {{"coinsParent/coins.small", "€0.99", ItemType::Coin, 120},
                 {"spinsParent/spins.20", "€1.99", ItemType::Spin, 20}};
    // Until the store is ready a row has no price to show and cannot be tapped. Ready then updates
    // the rows of a shop that is already open.
    for (const auto& c : cases) EXPECT_EQ(Row(c.row)->Price().GetText(), "Buy") << c.row;
    EXPECT_FALSE(Row("coinsParent/coins.small")->BuyButton().interactable);
    store.Ready();
    for (const auto& c : cases) {
        auto& row = *Row(c.row);
        EXPECT_EQ(row.Price().GetText(), c.price);
        EXPECT_EQ(row.Amount().GetText(), std::to_string(c.amount));
        ASSERT_TRUE(row.BuyButton().interactable) << c.row;

        announced.clear();
        const int savesBefore = saves.saves;
        popups::testing::Click(row.BuyButton());
        EXPECT_EQ(saves.saves, savesBefore + 1) << "saved at the tap, before the store answers";
        // Each tap asks the store for a new purchase, and back() is the latest. A cancelled or
        // declined one pays nothing and leaves the row ready for another tap.
        store.Decline(store.purchases.back(), iap::PurchaseFailureReason::UserCancelled);
        EXPECT_TRUE(announced.empty()) << c.row;
        popups::testing::Click(row.BuyButton());
        store.Decline(store.purchases.back(), iap::PurchaseFailureReason::PaymentDeclined);
        EXPECT_TRUE(announced.empty()) << "a failed purchase pays nothing: " << c.row;

        popups::testing::Click(row.BuyButton());
        store.Pay(store.purchases.back());
        ASSERT_EQ(announced.size(), 1u) << c.row;
        EXPECT_EQ(announced[0].Type, c.type);
        EXPECT_EQ(announced[0].Source, ItemSource::Iap);
        EXPECT_EQ(announced[0].Amount, c.amount);
    }
    // Only the paid coin row adds coins, 120 once. The saves are two rows times three taps and one
    // completion, 2 x 4 = 8; a declined purchase adds none beyond its tap.
    EXPECT_EQ(resources.Coins().Value(), 120u);
    EXPECT_EQ(saves.saves, 8) << "each tap and each completed purchase";
}

TEST_F(ShopPopupTest, TheSectionsAndRowsFollowTheirTutorialsAndOneRowStandsForEachStoreId) {
    SetTutorial(TutorialProgressType::InProgress);
    Start();
    Open();
    EXPECT_FALSE(Shown("scrollRect/content/chestsParent")) << "until the wallpapers tutorial is finished";
    EXPECT_FALSE(Shown("scrollRect/content/spinsParent")) << "until the slots tutorial is finished";
    EXPECT_TRUE(Shown("scrollRect/content/coinsParent"));
    EXPECT_FALSE(Row("coinsParent/coinsAdIapPackage")->Visible()) << "until the Organize booster is mastered";
    EXPECT_FALSE(Row("spinsParent/spinsAdPackageView")->Visible()) << "never in the shop";
    // Changed while the shop is open: the section and the ad row have to appear without a frame or
    // a second opening.
    tutorial.SlotsTutorial().SetValue(TutorialProgressType::Finished);
    tutorial.OrganizeBoosterTutorial().SetValue(TutorialProgressType::Finished);
    EXPECT_TRUE(Shown("scrollRect/content/spinsParent"));
    EXPECT_TRUE(Row("coinsParent/coinsAdIapPackage")->Visible());
    EXPECT_FALSE(Shown("header/closeButton/closeTutorialArrow"));

    // Children are listed whether visible or not: the heading, the free and ad rows, then the
    // store rows in catalogue order, with coins.small once at its first place.
    std::vector<std::string> rows;
    for (const auto& child : View().CoinsParent().GetNode().Children()) rows.push_back(child->Name());
    EXPECT_EQ(rows, (std::vector<std::string>{"headingText", "coinsFreeIapPackage", "coinsAdIapPackage", "coins.small",
                                              "coins.big"}));
    EXPECT_EQ(pool->CoinIapPackages().size(), 2u);
    EXPECT_EQ(pool->CoinIapPackages()[0]->CoinAmount(), 120u);
}

TEST_F(ShopPopupTest, TheCoinAdRowPaysAFinishedAdSavesAndAnnouncesIt) {
    SetTutorial(TutorialProgressType::Finished);
    Start();
    Open();
    auto& row = *Row("coinsParent/coinsAdIapPackage");
    EXPECT_EQ(row.Amount().GetText(), "100");
    ads.ready.SetValue(false);
    EXPECT_FALSE(row.BuyButton().interactable);
    ads.ready.SetValue(true);
    popups::testing::Click(row.BuyButton());
    ads.Answer(ads::VideoResult::Failed);
    EXPECT_TRUE(announced.empty());
    popups::testing::Click(row.BuyButton());
    ads.Answer(ads::VideoResult::Finished);
    EXPECT_EQ(resources.Coins().Value(), 100u);
    // One save for two taps: only the payout saves here, unlike the store rows, which also save at
    // the tap.
    EXPECT_EQ(saves.saves, 1);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].Source, ItemSource::Ads);
    EXPECT_EQ(announced[0].Amount, 100u);
}

TEST_F(ShopPopupTest, TheChestRowFollowsBothItsPriceAndTheCoins) {
    tutorial.WallpapersTutorial().SetValue(TutorialProgressType::Finished);
    // One coin short of the price, so the single coin added later tests the exact boundary.
    resources.AddCoins(899, false);
    Start();
    Open();
    ASSERT_TRUE(Shown("scrollRect/content/chestsParent"));
    auto& row = *Row("chestsParent/chestPackageView");
    EXPECT_EQ(row.Amount().GetText(), "x1");
    EXPECT_EQ(row.Price().GetText(), "<sprite index=0>900");
    EXPECT_FALSE(row.BuyButton().interactable) << "899 coins";
    // A tap on a disabled button must not reach the chest.
    popups::testing::Click(row.BuyButton());
    EXPECT_EQ(chest.bought, 0);

    resources.AddCoins(1, false);
    EXPECT_TRUE(row.BuyButton().interactable) << "900 coins";
    popups::testing::Click(row.BuyButton());
    EXPECT_EQ(chest.bought, 1);

    // The counting chest took no coins, so the test spends them here and the total drops to 0.
    resources.SubtractCoins(900);
    EXPECT_FALSE(row.BuyButton().interactable);
    // Only the tutorial changes now. The price falls from 900 to 0, which 0 coins cover, so a
    // button that listened to the coins alone would stay disabled.
    tutorial.WallpapersTutorial().SetValue(TutorialProgressType::InProgress);
    EXPECT_EQ(row.Price().GetText(), "<sprite index=0>0");
    EXPECT_TRUE(row.BuyButton().interactable) << "a free chest needs no coins, though the coins did not change";
}

}  // namespace
}  // namespace shop
