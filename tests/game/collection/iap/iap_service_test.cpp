/*
 * Drives IapService against a scripted store, with real grants, coins, spins and a save counter
 * behind it. The network going online starts the store; Ready or FailToStart then plays the
 * store's answer, and Pay or Decline the outcome of a purchase. A paid product is granted and
 * saved first, then either answers the caller waiting for it or, when nobody waits, is announced
 * through the message broker. Tests read the results, announced events, busy holders and log lines
 * to see which of these paths ran. No frame is run, so everything checked here happens within the
 * calls themselves.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/loop/frame_loop.hpp"
#include "engine/platform/log_capture.hpp"
#include "engine/platform/network_state.hpp"
#include "engine/platform/platform_info.hpp"
#include "game/collection/iap/iap_config.hpp"
#include "game/collection/iap/iap_service.hpp"
#include "game/frame/busy/activity_indicator_model.hpp"
#include "game/frame/pause/network_connection_service.hpp"
#include "game/frame/persistence/slots_persistence.hpp"
#include "game/frame/resources/resources_service.hpp"
#include "tests/support/counting_savegame_service.hpp"
#include "tests/support/scriptable_store.hpp"

namespace iap {
namespace {

using engine::platform::LogCapture;
using engine::platform::LogLevel;
using engine::platform::LogLine;
using engine::platform::NetworkReachability;
using rewards::ItemReceivedEvent;

// Two coin packages under one id (the later one is sold) and a spins package.
constexpr const char* KCatalogue = R"({
    "coinSprite": "icon/coin", "coinPackageSprite": "icon/coin", "spinPackageSprite": "icon/spin",
    "spinsPackages": [{"storeId": "spins.10", "name": "Spins", "spinsAmount": 10}],
    "coinPackages": [{"storeId": "coins.small", "name": "Old", "coinsAmount": 50},
                     {"storeId": "coins.big", "name": "Big", "coinsAmount": 1200},
                     {"storeId": "coins.small", "name": "Small", "coinsAmount": 120}]})";

// The members build on each other from top to bottom, ending with the service, so their order
// matters. Coins, spins and the save counter all work on the one savegame.
class IapServiceTest : public ::testing::Test {
protected:
    IapServiceTest() {
        // The last field tells whether the product can be bought: coins.big has a price but is not
        // available. The ids match the catalogue's, so a test that needs an unknown product names
        // one outside both.
        store.products = {{"spins.10", "€1,99", true}, {"coins.small", "€0,99", true}, {"coins.big", "€4,99", false}};
        // Collects announcements for purchases without a caller; a test expecting a caller to do
        // the announcing checks that this list stays empty.
        disposer.Add(broker.Receive<ItemReceivedEvent>().Subscribe(
            [this](const ItemReceivedEvent& event) { announced.push_back(event); }));
    }

    // Starts the service, the device online unless `offline`, the store not yet ready.
    void Start(bool offline = false) {
        if (offline) device.SetReachability(NetworkReachability::None);
        // The tick makes the network service take up the device's state, so reachability has to be
        // set before it. Without the tick the service would not see the change.
        network.Tick();
        service.Initialize();
    }
    void StartReady() {
        Start();
        store.Ready();
    }
    // A purchase whose outcomes land in `results`.
    void Buy(const std::string& productId) {
        service.BuyProductId(productId, [this](IapPurchaseResult result) { results.push_back(result); });
    }

    IapConfig config = IapConfig::Parse(KCatalogue);
    // Only lends its scheduler to coins and spins; the loop itself is not run.
    engine::loop::FrameLoop loop{{.fixedStep = true, .paced = false}};
    lifetime::Disposer disposer;
    savegame::Savegame savegame;
    resources::ResourcesService coins{savegame.Resources, disposer, loop.Scheduler()};
    persistence::SlotsPersistence spins{savegame.Slots, disposer, loop.Scheduler()};
    test_support::CountingSavegameService saves{savegame};
    busy::ActivityIndicatorModel busy;
    engine::platform::NetworkState device;
    pausing::NetworkConnectionService network{device};
    engine::rx::MessageBroker broker;
    engine::platform::PlatformInfo platform{engine::platform::RuntimePlatform::Desktop, false};
    PurchaseGrants grants{config, coins, spins, saves};
    test_support::ScriptableStore store;
    IapService service{store, config, {network, busy, grants, broker, platform, disposer}};
    std::vector<IapPurchaseResult> results;
    std::vector<ItemReceivedEvent> announced;
};

TEST_F(IapServiceTest, TheFirstConnectionStartsTheStoreOnceWithEveryProductOnce) {
    Start(true);
    EXPECT_FALSE(store.Started());
    device.SetReachability(NetworkReachability::Carrier);
    network.Tick();
    ASSERT_TRUE(store.Started());
    // Spins come first, then coins in order of first appearance. coins.small is in the catalogue
    // twice but is asked for once.
    EXPECT_EQ(store.startedWith, (std::vector<std::string>{"spins.10", "coins.small", "coins.big"}));
    EXPECT_FALSE(service.IsInitialized());

    // Emptied so that a second start would show up. Losing the connection and getting another must
    // not start the store again, even though it has not reported ready yet.
    store.startedWith.clear();
    device.SetReachability(NetworkReachability::None);
    network.Tick();
    device.SetReachability(NetworkReachability::LocalAreaNetwork);
    network.Tick();
    EXPECT_TRUE(store.startedWith.empty());

    // Created just before Ready, so the exact comparison below covers only the lines written from
    // here on.
    LogCapture log;
    store.Ready();
    EXPECT_TRUE(service.Initialized().Value());
    EXPECT_EQ(service.GetLocalizedPrice("coins.small"), "€0,99");
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{{LogLevel::Info, "Iap Service Initialized"}}));
}

TEST_F(IapServiceTest, AStoreThatFailsToStartLeavesPurchasesFailingAndPricesUnknown) {
    Start();
    LogCapture log;
    store.FailToStart(InitializationFailureReason::AppNotKnown);
    // Fails within the call, since a store that could not start will not answer later. The request
    // does not reach the store, as the empty purchases list shows.
    Buy("coins.small");
    EXPECT_EQ(results, std::vector<IapPurchaseResult>{IapPurchaseResult::Failed});
    // An unknown price is an empty string plus an error in the log, not an exception.
    EXPECT_EQ(service.GetLocalizedPrice("coins.small"), "");
    EXPECT_EQ(log.Lines(),
              (std::vector<LogLine>{
                  {LogLevel::Error, "Iap Store Initialization Failed. InitializationFailureReason:AppNotKnown"},
                  {LogLevel::Error, "BuyProductID FAIL. Iap Service not initialized."},
                  {LogLevel::Error, "Product coins.small does not exist"}}));
    EXPECT_TRUE(store.purchases.empty());
}

TEST_F(IapServiceTest, APurchaseTheStoreCannotRunFailsAtOnceWithTheBusyIndicatorShownAndHidden) {
    StartReady();
    std::vector<bool> shown;
    disposer.Add(busy.ShowCommand().Subscribe([&](bool show) { shown.push_back(show); }));
    // Two different refusals: the store does not list coins.unknown, while it lists coins.big as
    // unavailable. Both take the busy indicator and give it back before BuyProductId returns.
    for (const char* product : {"coins.unknown", "coins.big"}) {
        results.clear();
        shown.clear();
        Buy(product);
        EXPECT_EQ(results, std::vector<IapPurchaseResult>{IapPurchaseResult::Failed}) << product;
        EXPECT_EQ(shown, (std::vector<bool>{true, false})) << product;
    }
    EXPECT_TRUE(store.purchases.empty());
}

TEST_F(IapServiceTest, ACompletedPurchaseIsPaidAndSavedBeforeItsCallerHearsOfIt) {
    StartReady();
    Buy("coins.small");
    EXPECT_EQ(store.purchases, std::vector<std::string>{"coins.small"});
    EXPECT_EQ(busy.Holders(), 1);
    EXPECT_TRUE(results.empty());

    // Sampled inside the callback, because values read after Pay returns could not show that the
    // coins and the save came before the caller was told.
    uint32_t coinsAtCallback = 0;
    int savesAtCallback = 0;
    // A second request for the same id while the first is still waiting takes over its callback.
    // Both callbacks write to results, so the single entry below shows that the first one was
    // dropped.
    service.BuyProductId("coins.small", [&](IapPurchaseResult result) {
        results.push_back(result);
        coinsAtCallback = coins.Coins().Value();
        savesAtCallback = saves.saves;
    });
    EXPECT_EQ(store.Pay("coins.small"), PurchaseProcessingResult::Complete);
    EXPECT_EQ(results, std::vector<IapPurchaseResult>{IapPurchaseResult::Complete}) << "called once, the later caller";
    // The catalogue sells coins.small for 50 in its first entry and 120 in its last, so 120 also
    // tells which entry was used.
    EXPECT_EQ(coinsAtCallback, 120u) << "the later catalogue entry of the id is the one sold";
    EXPECT_EQ(savesAtCallback, 1);
    EXPECT_EQ(coins.BufferedCoins().BufferedAmount(), 120u) << "held back until the reward popup shows it";
    EXPECT_EQ(busy.Holders(), 0);
    EXPECT_TRUE(announced.empty()) << "the caller announces it";
}

TEST_F(IapServiceTest, CancelledAndDeclinedPurchasesFailAndPayNothing) {
    StartReady();
    // Spins are compared with their starting value, not with zero, so the test does not depend on
    // how many a new savegame holds.
    const uint32_t before = spins.Spins().Value();
    for (auto reason : {PurchaseFailureReason::UserCancelled, PurchaseFailureReason::PaymentDeclined}) {
        Buy("spins.10");
        store.Decline("spins.10", reason);
    }
    EXPECT_EQ(results, (std::vector<IapPurchaseResult>{IapPurchaseResult::Failed, IapPurchaseResult::Failed}));
    EXPECT_EQ(spins.Spins().Value(), before);
    EXPECT_EQ(saves.saves, 0);
    EXPECT_EQ(busy.Holders(), 0);
}

TEST_F(IapServiceTest, APurchaseNobodyWaitsForIsPaidSavedAndAnnouncedHere) {
    StartReady();
    const uint32_t before = spins.Spins().Value();
    // Pay without a Buy before it plays a transaction left over from an earlier run. With no
    // caller to inform, the service itself has to publish the reward.
    EXPECT_EQ(store.Pay("spins.10", "left-from-last-run"), PurchaseProcessingResult::Complete);
    EXPECT_EQ(store.Pay("coins.big", "another"), PurchaseProcessingResult::Complete);
    EXPECT_EQ(spins.Spins().Value(), before + 10);
    EXPECT_EQ(spins.BufferedSpins().BufferedAmount(), 10u);
    EXPECT_EQ(coins.Coins().Value(), 1200u);
    // Each payment is saved on its own, so two payments make two saves.
    EXPECT_EQ(saves.saves, 2);
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[0].Type, rewards::ItemType::Spin);
    EXPECT_EQ(announced[0].Source, rewards::ItemSource::Iap);
    EXPECT_EQ(announced[0].Amount, 10u);
    EXPECT_EQ(announced[1].Type, rewards::ItemType::Coin);
    EXPECT_EQ(announced[1].Amount, 1200u);
    EXPECT_EQ(busy.Holders(), 0) << "no holder was taken for them";
}

TEST_F(IapServiceTest, APaidProductOutsideTheCatalogueStaysPendingAndPaysNothing) {
    StartReady();
    // Leaves a caller waiting for another product, to show that a payment answers only the request
    // for its own id.
    Buy("coins.small");
    LogCapture log;
    // Pending tells the store to keep the transaction, so a paid product the catalogue cannot
    // grant is not marked as finished.
    EXPECT_EQ(store.Pay("retired.product", "t-9"), PurchaseProcessingResult::Pending);
    EXPECT_EQ(coins.Coins().Value(), 0u);
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(results.empty()) << "the purchase still waiting is not answered by it";
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{{LogLevel::Error, "Purchase t-9 of retired.product is not in the "
                                                                   "catalogue; it stays pending at the store"}}));
}

TEST_F(IapServiceTest, RestoringIsRefusedBeforeTheStoreIsReadyAndOffTheIPhone) {
    Start();
    LogCapture log;
    // Both reasons to refuse hold here, the store not ready and the platform being Desktop. The
    // log names the first, so readiness is checked before the platform.
    service.RestorePurchases();
    store.Ready();
    service.RestorePurchases();
    EXPECT_EQ(store.restores, 0);
    EXPECT_EQ(log.Lines(),
              (std::vector<LogLine>{{LogLevel::Error, "RestorePurchases FAIL. Iap Service not initialized."},
                                    {LogLevel::Info, "Iap Service Initialized"},
                                    {LogLevel::Error, "RestorePurchases FAIL. Not supported on this platform. "
                                                      "Current = Desktop"}}));
}

}  // namespace
}  // namespace iap
