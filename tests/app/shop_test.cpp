// The shop on the real executable: opened from the map, it sells coins through the
// desktop's stand-in store, and the save file holds them; a purchase paid just as
// the app stopped is paid at the next start, once.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/app/fernwick_run.hpp"

namespace app_tests {
namespace {

// Buys the small coin package by script and compares the coins in the save file with the pending
// list in the store's own file. Prepare has to run before the first start, because it writes the
// save and the consent that the script relies on. Both tests play the same purchase and differ in
// where the run ends: KSessionEnd leaves time for the store's answer, while KBeforeTheAnswer cuts
// the run off ahead of it. Later runs on the same device then pick up the unfinished transaction.
constexpr int KPressPlay = 200;
constexpr int KPressShop = 440;
constexpr int KShopShown = 510;
constexpr int KPressBuy = 520;
// Lies between the tap that opens the store dialog (520) and the one that confirms it (560), so
// the dialog is captured while it is open.
constexpr int KDialogShown = 545;
constexpr int KConfirm = 560;
// The stand-in store answers a second after the confirmation.
constexpr int KBeforeTheAnswer = KConfirm + 20;
constexpr int KSessionEnd = 900;

// A starting balance above zero shows that a purchase adds to the coins instead of replacing them:
// 250 + 1200 = 1450.
constexpr int KCoins = 250;
constexpr int KSmallPackage = 1200;
constexpr const char* KStoreFile = "store_transactions.json";

// A player at level 3 who has mastered the Organize booster, so the shop is open.
void Prepare(const FernwickDevice& device) {
    const nlohmann::json save{{"Version", 4},
                              {"Tutorial", {{"ConnectTutorial", 0}, {"OrganizeBoosterTutorial", 0}}},
                              {"Progress", {{"Level", 3}, {"HighestUnlockedLevel", 3}}},
                              {"Resources", {{"Coins", KCoins}}}};
    std::ofstream(device.File("savegame.json")) << save.dump();
    // With consent already stored, the script needs no tap on the accept button.
    std::ofstream(device.File("prefs.json")) << R"({"GdprConsentProvided": 1})";
}

std::string BuyTheSmallCoinPackage() {
    // Two buttons are called buyButton, one on the shop's package and one in the store dialog; the
    // longer paths keep the taps apart.
    return std::to_string(KPressPlay) + " tap WelcomeScreenView/playButton\n" + std::to_string(KPressShop) +
           " tap MapView/shopButton\n" + std::to_string(KPressBuy) +
           " tap coinsParent/placeholder.coins.small/buyButton\n" + std::to_string(KConfirm) +
           " tap DesktopStoreDialogView/panel/buyButton\n";
}

// Reads the file anew on each call, so the result is the balance left by the latest finished run.
int SavedCoins(const FernwickDevice& device) { return device.ReadJson("savegame.json")["Resources"]["Coins"]; }

TEST(FernwickShop, CoinsBoughtInTheShopFromTheMapReachTheSaveFile) {
    FernwickDevice device("ShopBuysCoins");
    Prepare(device);
    // Returns the options for one capture, a dump and a picture of the same frame. The two lists
    // are joined below so that a single run records both the shop and the dialog.
    const auto at = [&device](int frame, const std::string& name) {
        const auto when = std::to_string(frame) + ":";
        return std::vector<std::string>{"--ui-dump", when + device.File(name + ".json").string(), "--screenshot",
                                        when + device.File(name + ".png").string()};
    };
    auto options = at(KShopShown, "shop");
    const auto dialog = at(KDialogShown, "dialog");
    options.insert(options.end(), dialog.begin(), dialog.end());
    const auto run = device.Run(KSessionEnd, BuyTheSmallCoinPackage(), options);
    ASSERT_EQ(run.exitCode, 0) << run.log;

    const auto shop = device.ReadJson("shop.json");
    EXPECT_EQ(TextsOf(shop, "coinsParent/placeholder.coins.small/buyButton/priceText"),
              std::vector<std::string>{"€0.99"});
    EXPECT_EQ(TextsOf(shop, "coinsParent/placeholder.coins.small/coinAmountText"), std::vector<std::string>{"1200"});
    EXPECT_GT(DistinctColours(device.File("shop.png")), 8);
    EXPECT_EQ(TextsOf(device.ReadJson("dialog.json"), "DesktopStoreDialogView/panel/titleText"),
              std::vector<std::string>{"Pile of coins"});
    EXPECT_EQ(SavedCoins(device), KCoins + KSmallPackage);
    EXPECT_TRUE(device.ReadJson(KStoreFile)["pending"].empty()) << "the game finished the transaction";
}

TEST(FernwickShop, APurchasePaidAsTheAppStoppedIsPaidAtTheNextStartOnce) {
    FernwickDevice device("ShopPurchaseAfterRestart");
    Prepare(device);
    // This run ends at frame 580, only 20 frames after the confirmation at 560, so the transaction
    // is left pending.
    const auto stopped = device.Run(KBeforeTheAnswer, BuyTheSmallCoinPackage());
    ASSERT_EQ(stopped.exitCode, 0) << stopped.log;
    EXPECT_EQ(device.ReadJson(KStoreFile)["pending"].size(), 1u);
    EXPECT_EQ(SavedCoins(device), KCoins) << "not paid yet";

    // No script is given: the start itself has to pay the pending transaction, without the player
    // opening the shop.
    const auto next = device.Run(120);
    ASSERT_EQ(next.exitCode, 0) << next.log;
    EXPECT_EQ(SavedCoins(device), KCoins + KSmallPackage);
    EXPECT_TRUE(device.ReadJson(KStoreFile)["pending"].empty());

    // A third start catches a transaction that is paid but not closed; paying it twice would give
    // 2650 coins instead of 1450.
    const auto again = device.Run(120);
    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_EQ(SavedCoins(device), KCoins + KSmallPackage) << "paid exactly once";
}

}  // namespace
}  // namespace app_tests
