/*
 * Takes the desktop store from product list to paid transaction, with frames stepped by hand and a
 * real file in a scratch folder. StoreRun holds the clock, scheduler, transactions file, dialog
 * and store of one run, and its ListenerLog turns each callback into a line of text, so a test
 * compares outcome and order together. A purchase goes from InitiatePurchase through a click in
 * the dialog to the file, and reaches the listener some frames later. Several StoreRuns over one
 * folder act as restarts: the file carries the state from one to the next.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/log_capture.hpp"
#include "engine/platform/text_file.hpp"
#include "engine/loop/frame_scheduler.hpp"
#include "engine/loop/game_time.hpp"
#include "game/collection/iap/desktop_store.hpp"
#include "game/frame/views/view_parts.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/support/headless_world.hpp"
#include "tests/support/shared_art_kit.hpp"

namespace iap {
namespace {

constexpr double KFrame = 0.05;

// The third product is on sale here but no test asks for it, so it must not turn up in Products().
const DesktopStoreConfig KProducts = DesktopStoreConfig::Parse(R"({"products": [
    {"id": "coins.small", "title": "Pile of coins", "price": "€0.99"},
    {"id": "spins.small", "title": "Handful of spins", "price": "€1.99"},
    {"id": "not.in.the.game", "title": "Other", "price": "€9.99"}]})");

// Writes down what the store hands over; answers purchases with `answer`.
class ListenerLog final : public IStoreListener {
public:
    void OnInitialized() override { events.push_back("started"); }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        events.push_back("start failed " + std::string(NameOf(reason)));
    }
    PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override {
        events.push_back("paid " + purchase.productId + " " + purchase.transactionId);
        return answer;
    }
    void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) override {
        events.push_back("failed " + productId + " " + std::string(NameOf(reason)));
    }

    // Set this before the frame that hands a purchase over. Complete lets the store drop the
    // transaction from its file; Pending keeps it there for the next run.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    std::vector<std::string> events;
};

// One run of the app: a store over the data folder's file, with its dialog.
struct StoreRun {
    // The dialog factory captures this, so a StoreRun has to stay where it was built. The store
    // works on this same transactions object, which is why tests can look at Pending() from
    // outside.
    explicit StoreRun(const std::filesystem::path& folder)
        : transactions(folder / StoreTransactionsFile::KFileName),
          store(KProducts, transactions, [this] { return MakeDialog(); }, scheduler, disposer) {}

    // Keeps the root node in dialogRoot, through which Dialog() and DialogText() reach the dialog
    // the store is using.
    std::shared_ptr<DesktopStoreDialogView> MakeDialog() {
        dialogRoot = DesktopStoreDialogView::Create(*test_support::SharedArtKit());
        return views::ViewOf<DesktopStoreDialogView>(*dialogRoot);
    }
    // The extra frame is needed because the store reports its start on a later frame, not inside
    // Initialize. The default ids include one the store does not sell.
    void Start(std::vector<std::string> ids = {"spins.small", "coins.small", "coins.unknown"}) {
        store.Initialize(std::move(ids), listener);
        Advance(KFrame);
    }
    void Advance(double seconds) {
        // The small margin absorbs rounding in the summed steps: Advance(2) runs 40 frames of
        // 0.05, and a sum landing a hair under 2 does not add a 41st.
        for (double t = 0; t < seconds - 1e-9; t += KFrame) {
            time.BeginFrame(KFrame);
            scheduler.RunUpdate();
        }
    }
    // Valid only once the store has called MakeDialog; before that dialogRoot is null.
    DesktopStoreDialogView& Dialog() { return *views::ViewOf<DesktopStoreDialogView>(*dialogRoot); }
    std::string DialogText(const char* name) {
        return dialogRoot->Find(std::string("panel/") + name)->GetComponent<engine::ui::Text>()->GetText();
    }

    engine::loop::GameTime time;
    engine::loop::FrameScheduler scheduler{time};
    lifetime::Disposer disposer;
    StoreTransactionsFile transactions;
    std::shared_ptr<engine::scene::Node> dialogRoot;
    // Declared after the members its constructor is given and after dialogRoot, which its factory
    // fills in, so all of them exist before the store does.
    DesktopStore store;
    ListenerLog listener;
};

class DesktopStoreTest : public ::testing::Test {
protected:
    // The running test's name is part of the folder name, so tests do not meet in one transactions
    // file.
    std::filesystem::path folder = test_support::ScratchFolder(
        "fernwick_desktop_store", ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(DesktopStoreTest, StartsOnALaterFrameSellingItsProductsAmongThoseAskedFor) {
    StoreRun run(folder);
    run.store.Initialize({"spins.small", "coins.small", "coins.unknown"}, run.listener);
    EXPECT_TRUE(run.listener.events.empty());
    run.Advance(KFrame);
    EXPECT_EQ(run.listener.events, std::vector<std::string>{"started"});
    // The result follows the order of the ids asked for, not of KProducts, where coins.small comes
    // first. The unknown id is left out without failing the start.
    const auto products = run.store.Products();
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].id, "spins.small");
    EXPECT_EQ(products[0].localizedPrice, "€1.99");
    EXPECT_EQ(products[1].id, "coins.small");

    StoreRun nothingToSell(folder);
    nothingToSell.Start({"coins.unknown"});
    EXPECT_EQ(nothingToSell.listener.events, std::vector<std::string>{"start failed NoProductsAvailable"});
}

TEST_F(DesktopStoreTest, BuyWritesTheTransactionAndHandsItOverAfterTheStoresWait) {
    StoreRun run(folder);
    run.Start();
    run.store.InitiatePurchase("coins.small");
    ASSERT_TRUE(run.Dialog().Visible());
    EXPECT_EQ(run.DialogText("titleText"), "Pile of coins");
    EXPECT_EQ(run.DialogText("priceText"), "€0.99");

    popups::testing::Click(run.Dialog().BuyButton());
    EXPECT_FALSE(run.Dialog().Visible());
    ASSERT_EQ(run.transactions.Pending().size(), 1u);
    EXPECT_NE(engine::platform::ReadTextFile(folder / StoreTransactionsFile::KFileName)->find("desktop-1"),
              std::string::npos)
        << "on disk before the game hears of it";
    // Stops one frame short of the payment time, when nothing may have arrived. The two frames
    // that follow pass the mark with one to spare for rounding.
    run.Advance(DesktopStore::KPaymentSeconds - KFrame);
    EXPECT_EQ(run.listener.events, std::vector<std::string>{"started"});
    run.Advance(2 * KFrame);
    EXPECT_EQ(run.listener.events, (std::vector<std::string>{"started", "paid coins.small desktop-1"}));
    EXPECT_TRUE(run.transactions.Pending().empty()) << "finished once the game completed it";
    // A second reader of the same path shows that the removal reached the disk and not just the
    // object in memory.
    EXPECT_TRUE(StoreTransactionsFile(folder / StoreTransactionsFile::KFileName).Pending().empty());
}

TEST_F(DesktopStoreTest, CancelFailAndASecondPurchaseWhileAskingAreReportedAsFailures) {
    StoreRun run(folder);
    run.Start();
    run.store.InitiatePurchase("coins.small");
    // Refused while the first dialog is open, so its failure comes first in the log. The dialog
    // still belongs to coins.small, and the cancel below is reported for that product.
    run.store.InitiatePurchase("spins.small");
    popups::testing::Click(run.Dialog().CancelButton());
    run.store.InitiatePurchase("spins.small");
    popups::testing::Click(run.Dialog().FailButton());
    run.store.InitiatePurchase("coins.unknown");
    run.Advance(KFrame);
    EXPECT_EQ(run.listener.events,
              (std::vector<std::string>{"started", "failed spins.small ExistingPurchasePending",
                                        "failed coins.small UserCancelled", "failed spins.small PaymentDeclined",
                                        "failed coins.unknown ProductUnavailable"}));
    EXPECT_TRUE(run.transactions.Pending().empty());
}

TEST_F(DesktopStoreTest, ATransactionPaidAsTheAppStoppedIsHandedOverAtTheNextStartExactlyOnce) {
    {
        StoreRun stopped(folder);
        stopped.Start();
        stopped.store.InitiatePurchase("spins.small");
        popups::testing::Click(stopped.Dialog().BuyButton());
        // One frame is less than the payment time, so the run ends with the transaction written
        // but not handed over.
        stopped.Advance(KFrame);
    }
    StoreRun kept(folder);
    // Has to be set before Start, whose single frame both reports the start and hands over the
    // waiting transaction.
    kept.listener.answer = PurchaseProcessingResult::Pending;
    kept.Start();
    EXPECT_EQ(kept.listener.events, (std::vector<std::string>{"started", "paid spins.small desktop-1"}));
    kept.Advance(2);

    // The same desktop-1 arrives again because the previous run answered Pending. This listener
    // answers Complete, which finishes it, so neither the restore below nor the last run sees it.
    StoreRun next(folder);
    next.Start();
    EXPECT_EQ(next.listener.events, (std::vector<std::string>{"started", "paid spins.small desktop-1"}))
        << "kept pending, handed over again";
    next.store.RestoreTransactions([](bool) {});
    next.Advance(KFrame);
    EXPECT_EQ(next.listener.events.size(), 2u) << "finished: a restore does not hand it over again";

    StoreRun last(folder);
    last.Start();
    EXPECT_EQ(last.listener.events, std::vector<std::string>{"started"});
}

TEST_F(DesktopStoreTest, TheFileIsReadTolerantly) {
    const auto file = folder / StoreTransactionsFile::KFileName;
    // In the first case one of four entries is usable: the others are a bare number, an id of the
    // wrong type and an entry without an id. The last case has a counter at the largest 64-bit
    // value and an object where the list belongs. Each must still accept a new transaction.
    const struct {
        const char* text;
        size_t pending;
    } cases[] = {
        {R"({"nextTransaction": 5, "pending": [{"transactionId": "desktop-4", "productId": "coins.small"},
            7, {"transactionId": 3, "productId": "x"}, {"productId": "y"}]})", 1},
        {"not json at all", 0},
        {"[]", 0},
        {R"({"nextTransaction": 18446744073709551615, "pending": {}})", 0},
    };
    for (const auto& c : cases) {
        // Clears what Add wrote for the previous case. The stream below has its own braces so that
        // the text is flushed and closed before the file is read.
        std::filesystem::remove(file);
        { std::ofstream(file) << c.text; }
        engine::platform::LogCapture log;
        StoreTransactionsFile read(file);
        EXPECT_EQ(read.Pending().size(), c.pending) << c.text;
        const auto added = read.Add("spins.small");
        EXPECT_EQ(StoreTransactionsFile(file).Pending().size(), c.pending + 1) << c.text;
        // The first case already holds desktop-4, so a new transaction must not reuse that id.
        EXPECT_NE(added.transactionId, "desktop-4") << c.text;
    }
}

TEST_F(DesktopStoreTest, TemporaryFilesOfCutOffWritesAreRemovedWhenTheFileIsRead) {
    // The name is the transactions file's own plus a suffix, and the text breaks off in mid-list
    // like an interrupted write. Constructing the reader is enough to remove it.
    const auto stale = folder / (std::string(StoreTransactionsFile::KFileName) + ".tmp-a1B2c3");
    { std::ofstream(stale) << R"({"pending": [)"; }

    StoreTransactionsFile read(folder / StoreTransactionsFile::KFileName);

    EXPECT_FALSE(std::filesystem::exists(stale));
}

}  // namespace
}  // namespace iap
