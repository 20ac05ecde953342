// The boosters on the real gameplay scene, played through the pointer router by
// node name: a booster unlocked at its level is bought in its popup, selected,
// used, and the board, the stock and the tutorial reach the save file. Leaving the
// level in the middle of an Evolve leaves nothing behind that would hold the board.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/platform/text_file.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/ui/text.hpp"
#include "engine/rx/message_broker.hpp"
#include "game/frame/resources/i_resources_service.hpp"
#include "game/gameplay/board/board_view.hpp"
#include "game/gameplay/boosters/booster_effect_views.hpp"
#include "game/gameplay/boosters/i_booster_model_pool.hpp"
#include "game/gameplay/boosters/i_boosters_persistence.hpp"
#include "game/gameplay/boosters/i_booster_selection_model.hpp"
#include "game/gameplay/core/i_game_board_animation_service.hpp"
#include "game/gameplay/core/open_shop_command.hpp"
#include "game/frame/tweens/animation_disposable.hpp"
#include "game/gameplay/gameplay_scene/game_camera_view.hpp"
#include "tests/game/gameplay/gameplay_scene/gameplay_world.hpp"
#include "tests/support/screenshot.hpp"

namespace gameplay_scene::testing {
namespace {

using boosters::BoosterType;
using tutorial::TutorialProgressType;

// Names each world after the running test. For the parameterized test the name also contains the
// case, so no two worlds here share one.
std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// Node paths from the scene's roots, used both by Find and as targets in the input scripts.
// Renaming a node on the way breaks them.
constexpr const char* KEvolveButton = "GameplayHudView/safeArea/boosterCanvasGroup/BoosterView_Evolve";
constexpr const char* KOrganizeButton = "GameplayHudView/safeArea/boosterCanvasGroup/BoosterView_Organize";
constexpr const char* KSwapButton = "GameplayHudView/safeArea/boosterCanvasGroup/BoosterView_Swap";
constexpr const char* KCombineButton = "GameplayHudView/safeArea/boosterCanvasGroup/BoosterView_Combine";
constexpr const char* KPopup = "Boosters/BuyBoosterPopupView";
constexpr const char* KCloseButton = "Boosters/BuyBoosterPopupView/Content/closeButton";
constexpr const char* KBuyButton = "Boosters/BuyBoosterPopupView/Content/buyButton";
// A point of the screen below the popup's panel, on its tap-outside blocker.
constexpr const char* KBesideThePopup = "100 1820";
constexpr const char* KUseButton = "Boosters/BoosterUseOverlayView/explanationPanel/useButton";
// A popup's slide in or out, and a little more.
constexpr int KPopupFrames = 40;

// Columns of levels 1 and 2 taking turns: nothing on it is a goal of the first levels.
savegame::BoardSavegame StripedBoard() {
    // Fifteen elements of level 1 in columns 0, 2 and 4 and ten of level 2 in columns 1 and 3, so
    // the levels add up to 35. The counts expected below rest on these numbers.
    savegame::BoardSavegame board;
    for (int y = 0; y < 5; ++y) board.Rows.push_back({{1, 2, 1, 2, 1}});
    return board;
}

// Returns the function that edits the save before the world starts. It captures by value, as it
// runs after this call has returned. The organize value is the raw saved number: started with the
// default at level 10 the tutorial is at its shop step, with 3 at level 11 it is in progress.
GameplayWorld::PrepareSave AtLevel(int level, uint32_t coins = 0, int organizeTutorial = 1) {
    return [level, coins, organizeTutorial](savegame::Savegame& save) {
        save.Progress.Level = save.Progress.HighestUnlockedLevel = level;
        save.Tutorial.ConnectTutorial = 0;
        save.Tutorial.OrganizeBoosterTutorial = organizeTutorial;
        save.Board = StripedBoard();
        save.Resources.Coins = coins;
    };
}

// x counts from the left and y from the bottom, while BoardRows lists the top row first: cell (x,
// y) is rows[4 - y][x], so (0, 0) is rows[4][0].
std::string Cell(int x, int y) { return "ElementView_" + std::to_string(x) + "_" + std::to_string(y) + "/elementSprite"; }

// Reads the file anew on every call, so a result is a snapshot of that moment. A file that cannot
// be read or parsed throws and fails the test.
nlohmann::json SavedFile(const GameplayWorld& world) {
    return nlohmann::json::parse(engine::platform::ReadTextFile(world.folder / "savegame.json").value());
}

int SavedStock(const nlohmann::json& save, BoosterType type) {
    for (const auto& record : save["Inventory"]["Boosters"])
        if (record["Type"] == static_cast<int>(type)) return record["Amount"];
    // -1 tells a booster without any record from one whose stock is used up. An expected 0
    // therefore also proves that the record was written.
    return -1;
}

// Raising one element by one level adds 1, whichever element it was, so Evolve can be checked
// without knowing its choice.
int LevelSum(const std::vector<std::vector<int>>& rows) {
    int sum = 0;
    for (const auto& row : rows)
        for (int level : row) sum += level;
    return sum;
}

// How many pixels of the screenshot lie near `colour`.
int PixelsNear(const test_support::Screenshot& shot, engine::gfx::Color colour) {
    // Looks at every second pixel both ways, a quarter of them. The margins in the tests, such as
    // 20 or 200, are counts of these samples and not of all the pixels.
    int count = 0;
    for (int y = 0; y < shot.Pixels().Height(); y += 2)
        for (int x = 0; x < shot.Pixels().Width(); x += 2)
            if (test_support::ColorDistance(shot.At(x, y), colour) < 0.25f) ++count;
    return count;
}

// Helpers for playing on one world. They read `world` without a check, so a test must create it
// first; what they resolve from world->scene also needs the gameplay scene to be loaded.
class BoosterScenario : public ::testing::Test {
protected:
    engine::scene::Node* Find(const std::string& path) const { return world->SceneRoot().Find(path); }
    // True when the node exists and it and all its parents are active. A missing node counts as
    // hidden, so a mistyped path would satisfy an EXPECT_FALSE.
    bool Shown(const std::string& path) const {
        auto* node = Find(path);
        return node && node->ActiveInHierarchy();
    }
    boosters::IBoosterSelectionModel& Selection() const {
        return *world->scene->Resolve<boosters::IBoosterSelectionModel>();
    }
    bool BoardHeld() const {
        // Asks the game's context and not the scene's, so it can still answer after the gameplay
        // scene is unloaded.
        return world->game->Resolve<board::IGameBoardAnimationService>()->AnimationInProgress().Value();
    }
    // The colour of a shot where the centre of cell (x, y) is drawn.
    engine::gfx::Color CellPixel(const test_support::Screenshot& shot, int x, int y) const {
        // Goes from the cell to its centre in the world, and through the camera to reference
        // screen units, which AtReference turns into a pixel of the shot.
        const auto& camera = world->scene->Resolve<GameCameraView>()->Camera();
        const auto centre = world->scene->Resolve<board::BoardView>()->CellCenter({x, y});
        return shot.AtReference(camera.WorldToScreenPoint({centre.x, centre.y, 0}));
    }
    // The views of the pool `group` that are out of it.
    template <class TView>
    std::vector<TView*> Spawned(const std::string& group) const {
        // Returned views stay under the group as inactive nodes, so the active ones are those in
        // use. The group must exist, and its nodes are expected to carry a TView; another type
        // would give null entries.
        std::vector<TView*> views;
        for (const auto& node : Find(std::string("Boosters/") + group)->Children())
            if (node->ActiveSelf()) views.push_back(node->GetComponent<TView>());
        return views;
    }
    std::string PriceText() const {
        return Find(KBuyButton)->Find("boosterPrice")->GetComponent<engine::ui::Text>()->GetText();
    }

    // Taps `path` and lets the popup slide.
    void Tap(const std::string& path) {
        // A failed ASSERT leaves only this helper; the calling test goes on to its next line.
        ASSERT_EQ(world->Play("0 tap " + path + "\n"), 0) << path;
        world->RunFrames(KPopupFrames);
    }
    // Taps `path` and returns at once, while what it started still runs.
    void Press(const std::string& path) {
        // The script goes straight to the player and no frames are run afterwards, so a test can
        // count frames from the press to catch an effect in flight.
        ASSERT_EQ(test_support::PlayInputScript(world->loop, world->router, world->appEvents,
                                                [this] { return world->Roots(); }, "0 tap " + path + "\n"),
                  0)
            << path;
    }

    uint32_t Coins() const { return world->game->Resolve<resources::IResourcesService>()->Coins().Value(); }
    int Stock(BoosterType type) const {
        return world->game->Resolve<boosters::IBoostersPersistence>()->GetBoosterAmount(type).Value();
    }
    // Buys the booster of `button` for free in its tutorial; it is selected then.
    void TakeFreeBooster(const std::string& button) {
        // Works only while the booster's tutorial is in progress, as the price must be FREE. Tap
        // already runs 40 frames after the purchase; another 40 cover the checkmark and the slide
        // out.
        Tap(button);
        ASSERT_TRUE(Shown(KPopup));
        EXPECT_EQ(PriceText(), "FREE");
        Tap(KBuyButton);
        world->RunFrames(KPopupFrames);
        ASSERT_FALSE(Shown(KPopup));
    }

    // Made by each test itself, since the save has to be prepared before the world exists.
    std::unique_ptr<GameplayWorld> world;
};

// Follows the first Evolve from its unlocking at level 3 to the save file: tutorial, free
// purchase, use, flight and result.
TEST_F(BoosterScenario, EvolveUnlocksAtItsLevelIsFreeInItsTutorialAndRaisesFiveElements) {
    world = std::make_unique<GameplayWorld>(TestName(), "", AtLevel(3));
    world->StartLevel();
    EXPECT_EQ(world->Tutorial().EvolveBoosterTutorial().Value(), TutorialProgressType::InProgress);
    EXPECT_TRUE(world->Tutorial().OverlayTutorialInProgress().Value()) << "its button presents it: no chains now";
    ASSERT_TRUE(Shown(KEvolveButton));
    // The button sorts itself above the tutorial's overlay while it is being presented.
    EXPECT_TRUE(Find(KEvolveButton)->GetComponent<engine::scene::Canvas>()->overrideSorting);
    EXPECT_TRUE(Shown(std::string(KEvolveButton) + "/tutorialArrow"));
    EXPECT_FALSE(Shown("GameplayHudView/safeArea/boosterCanvasGroup/BoosterView_Swap")) << "still locked";

    Tap(KEvolveButton);
    ASSERT_TRUE(Shown("Boosters/BuyBoosterPopupView"));
    EXPECT_EQ(PriceText(), "FREE");
    EXPECT_FALSE(Shown("Boosters/BuyBoosterPopupView/Content/closeButton")) << "the tutorial asks to take it";

    Tap(KBuyButton);
    world->RunFrames(KPopupFrames);
    EXPECT_FALSE(Shown("Boosters/BuyBoosterPopupView"));
    EXPECT_EQ(Selection().SelectedBooster().Value(), BoosterType::Evolve);
    EXPECT_TRUE(Shown(KUseButton));
    EXPECT_FALSE(Shown(std::string(KEvolveButton) + "/tutorialArrow")) << "selected, the arrow goes";

    const auto before = world->BoardRows();
    // Taken just before the use as the baseline: pixels that happen to be near the wing colour
    // already are counted in both shots and cancel out.
    const test_support::Screenshot plain(world->Roots(), "booster_evolve_before.png");
    Press(KUseButton);
    // Well into the flight but before its end, so the board must still be held.
    world->RunFrames(80);
    EXPECT_TRUE(BoardHeld()) << "the butterflies hold the board";
    const test_support::Screenshot flight(world->Roots(), "booster_evolve_butterflies.png");
    const auto wing = engine::gfx::Color::FromRgb(0xFF9ED2);
    EXPECT_GT(PixelsNear(flight, wing), PixelsNear(plain, wing) + 20) << "butterflies on screen";
    EXPECT_FALSE(Shown(KUseButton));

    // Lets the flights land. The board is released, and the tutorial ends with the use and not
    // with the purchase.
    world->Settle();
    EXPECT_FALSE(BoardHeld());
    EXPECT_TRUE(world->Game().ElementInteractionAllowed().Value());
    EXPECT_FALSE(world->Tutorial().OverlayTutorialInProgress().Value()) << "used, its tutorial is over";
    // Five elements go up one level each: 35 becomes 40. An element that reached a goal could
    // leave the board and spoil the sum, which is why the board has levels 1 and 2 only.
    EXPECT_EQ(LevelSum(world->BoardRows()), LevelSum(before) + 5) << "five raised, none a goal yet";
    const auto save = SavedFile(*world);
    EXPECT_EQ(SavedStock(save, BoosterType::Evolve), 0);
    EXPECT_EQ(save["Tutorial"]["EvolveBoosterTutorial"], static_cast<int>(TutorialProgressType::Finished));
    EXPECT_EQ(world->SavedBoardRows(), world->BoardRows());
}

TEST_F(BoosterScenario, LeavingInTheMiddleOfAnEvolveKeepsItsEffectAndFreesTheBoard) {
    world = std::make_unique<GameplayWorld>(TestName(), "", AtLevel(3));
    // Two in stock from the start, so the booster can be selected without its popup, and one must
    // be left after the use.
    world->game->Resolve<boosters::IBoostersPersistence>()->AddBooster(BoosterType::Evolve, 2);
    world->StartLevel();
    const auto before = world->BoardRows();
    world->scene->Resolve<boosters::IBoosterModelPool>()->GetBoosterModel(BoosterType::Evolve).Select();
    Press(KUseButton);
    // Far enough for the butterflies to have registered with the board, and too early for them to
    // have landed.
    world->RunFrames(30);
    ASSERT_TRUE(BoardHeld());

    // Announces the map as the current scene before the gameplay scene is unloaded, as on a real
    // way out of the level.
    world->sceneLoading->current.SetValue(scenes::SceneIndex::MAP);
    world->sceneManager.UnloadSceneAsync(4);
    world->RunFrames(2);
    ASSERT_FALSE(world->sceneManager.IsLoaded(4));
    EXPECT_FALSE(BoardHeld()) << "no registration outlives the scene";
    world->RunFrames(360);  // whatever the flights had scheduled would fire by now

    // The use reached the file whole: one booster spent, five elements raised.
    const auto save = SavedFile(*world);
    EXPECT_EQ(SavedStock(save, BoosterType::Evolve), 1);
    // 35 + 5 = 40, although the flights were cut short: the result of a use does not depend on its
    // animation reaching the end.
    EXPECT_EQ(LevelSum(world->SavedBoardRows()), LevelSum(before) + 5);

    // Read before the scene loads, so that the loop below sees the count change. The limit of 300
    // frames turns a level that never starts into a failed expectation and not an endless wait.
    const int starts = world->LevelStarts();
    world->LoadScene();
    world->sceneLoading->current.SetValue(scenes::SceneIndex::GAMEPLAY);
    for (int frame = 0; frame < 300 && world->LevelStarts() == starts; ++frame) world->RunFrames(1);
    world->Settle();
    EXPECT_FALSE(BoardHeld());
    EXPECT_TRUE(world->Game().ElementInteractionAllowed().Value()) << "the board takes input again";
    // The reloaded level shows the same 40 as the file, so the effect was neither lost nor applied
    // a second time.
    EXPECT_EQ(LevelSum(world->BoardRows()), LevelSum(before) + 5);
}

// Organize is paid for even the first time: 500 coins less its price of 300 leave 200, both in the
// game and in the file.
TEST_F(BoosterScenario, OrganizeCostsItsPriceInItsShopStepAndSortsTheBoardUnderTheWave) {
    world = std::make_unique<GameplayWorld>(TestName(), "", AtLevel(10, 500));
    world->StartLevel();
    EXPECT_EQ(world->Tutorial().OrganizeBoosterTutorial().Value(), TutorialProgressType::Shop);
    EXPECT_FALSE(world->Tutorial().OverlayTutorialInProgress().Value()) << "its shop step is the shop's to present";
    EXPECT_FALSE(Find(KOrganizeButton)->GetComponent<engine::scene::Canvas>()->overrideSorting) << "not yet its turn";

    Tap(KOrganizeButton);
    EXPECT_EQ(PriceText(), "<sprite index=0>300");
    EXPECT_TRUE(Shown(KCloseButton));
    const test_support::Screenshot popup(world->Roots(), "booster_buy_popup.png");
    // A second tap during the checkmark buys nothing more.
    ASSERT_EQ(world->Play("0 tap " + std::string(KBuyButton) + "\n10 tap " + KBuyButton + "\n"), 0);
    // Time for the checkmark and the slide out. One purchase shows in both numbers: 200 coins left
    // and a stock of 1.
    world->RunFrames(2 * KPopupFrames);
    EXPECT_FALSE(Shown(KPopup));
    EXPECT_EQ(Coins(), 200u);
    EXPECT_EQ(Stock(BoosterType::Organize), 1);
    EXPECT_EQ(Selection().SelectedBooster().Value(), BoosterType::Organize);

    const test_support::Screenshot plain(world->Roots(), "booster_organize_before.png");
    Press(KUseButton);
    // Catches the wave while it crosses the screen; the shot before it gives the pixels that are
    // near the water colour anyway.
    world->RunFrames(45);
    const test_support::Screenshot wave(world->Roots(), "booster_organize_wave.png");
    const auto water = engine::gfx::Color::FromRgb(0x7FD3FF);
    EXPECT_GT(PixelsNear(wave, water), PixelsNear(plain, water) + 200) << "the wave sweeps the screen";

    world->Settle();
    // Fifteen level-1 and ten level-2 elements: the ones fill the three top rows.
    const std::vector<std::vector<int>> sorted{
        {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {2, 2, 2, 2, 2}};
    // Compared once the board has settled. The lower levels come first from the top row down, and
    // the file must hold the same order as the board.
    EXPECT_EQ(world->BoardRows(), sorted);
    const auto save = SavedFile(*world);
    EXPECT_EQ(world->SavedBoardRows(), sorted);
    EXPECT_EQ(SavedStock(save, BoosterType::Organize), 0);
    EXPECT_EQ(save["Tutorial"]["OrganizeBoosterTutorial"], static_cast<int>(TutorialProgressType::Finished));
    EXPECT_EQ(save["Resources"]["Coins"], 200);
}

TEST_F(BoosterScenario, APlayerWhoCannotPayForOrganizeInItsTutorialMayCloseThePopupAndPlayOn) {
    // 100 coins against a price of 300: the tutorial is in progress but cannot be followed, so it
    // must not lock the player in.
    world = std::make_unique<GameplayWorld>(TestName(), "", AtLevel(11, 100, 3));
    std::vector<shop::OpenShopCommand> shopRequests;
    // Subscribed before the level starts, so no request is missed. The handler writes into the
    // local vector above.
    auto requests = world->game->Resolve<engine::rx::MessageBroker>()->Receive<shop::OpenShopCommand>().Subscribe(
        [&shopRequests](const shop::OpenShopCommand& command) { shopRequests.push_back(command); });
    world->StartLevel();
    ASSERT_EQ(world->Tutorial().OrganizeBoosterTutorial().Value(), TutorialProgressType::InProgress);
    const auto before = world->BoardRows();
    EXPECT_TRUE(Shown(std::string(KOrganizeButton) + "/tutorialArrow"));
    EXPECT_FALSE(world->Tutorial().OverlayTutorialInProgress().Value())
        << "a tutorial the player cannot follow does not hold the board";

    Tap(KOrganizeButton);
    EXPECT_EQ(PriceText(), "<sprite index=0>300");
    EXPECT_TRUE(Shown(KCloseButton)) << "100 coins do not pay for it";
    // Without enough coins the same button asks for the shop's coin category; nothing is bought,
    // and coins and stock stay as they were.
    Tap(KBuyButton);
    ASSERT_EQ(shopRequests.size(), 1u);
    EXPECT_EQ(shopRequests[0].CategoryType, rewards::ItemType::Coin);
    EXPECT_TRUE(Shown(KPopup)) << "the popup stays behind the shop";
    EXPECT_EQ(Coins(), 100u);
    EXPECT_EQ(Stock(BoosterType::Organize), 0);

    // Once the coins suffice (the shop paid out) it must be bought.
    world->game->Resolve<resources::IResourcesService>()->AddCoins(400, false);
    // 100 + 400 = 500 now covers the 300. One frame is enough for the open popup to follow the
    // change: the close button goes and the tutorial holds the board.
    world->RunFrames(1);
    EXPECT_FALSE(Shown(KCloseButton));
    EXPECT_TRUE(world->Tutorial().OverlayTutorialInProgress().Value()) << "now it can be followed";
    Tap(KBesideThePopup);
    EXPECT_TRUE(Shown(KPopup)) << "a tap beside it does not close it";

    // Back to 100 coins, so the popup may be closed again. The state follows the balance both ways
    // while it is open.
    world->game->Resolve<resources::IResourcesService>()->SubtractCoins(400);
    world->RunFrames(1);
    Tap(KCloseButton);
    EXPECT_FALSE(Shown(KPopup));
    EXPECT_TRUE(world->Game().ElementInteractionAllowed().Value()) << "the game runs on";
    EXPECT_FALSE(world->Tutorial().OverlayTutorialInProgress().Value());
    // A chain of the first column's three bottom elements merges.
    ASSERT_EQ(world->Play("0 down " + Cell(0, 0) + "\n5 move " + Cell(0, 1) + "\n10 move " + Cell(0, 2) +
                          "\n15 up " + Cell(0, 2) + "\n"),
              0);
    // Three elements of level 1 make one of level 1 + floor(log2 3) = 2, so the board must differ
    // from the one kept at the start.
    EXPECT_NE(world->BoardRows(), before) << "the player plays on to earn the coins";
    // The world is a fixture member and outlives the local vector the handler writes to, so the
    // subscription ends here first.
    requests->Dispose();
}

TEST_F(BoosterScenario, SwapExchangesTwoTappedElements) {
    world = std::make_unique<GameplayWorld>(TestName(), "", AtLevel(5));
    world->StartLevel();
    ASSERT_EQ(world->Tutorial().SwapBoosterTutorial().Value(), TutorialProgressType::InProgress);
    // Leaves Swap selected, so the next taps on elements belong to the booster and not to a chain.
    TakeFreeBooster(KSwapButton);
    // The overlay of the booster may hang directly under the view or in its explanation panel;
    // either place will do.
    EXPECT_TRUE(Shown("Boosters/BoosterUseOverlayView/boosterOverlays/Swap") ||
                Shown("Boosters/BoosterUseOverlayView/explanationPanel/boosterOverlays/Swap"));
    EXPECT_FALSE(Shown(KUseButton)) << "Swap acts on tapped elements";

    ASSERT_EQ(world->Play("0 tap " + Cell(0, 0) + "\n10 tap " + Cell(1, 4) + "\n"), 0);
    // Cell (0, 0) held level 1 and (1, 4) level 2. They are read back as rows[4][0] and
    // rows[0][1], since rows run from the top.
    auto rows = world->BoardRows();
    EXPECT_EQ(rows[4][0], 2) << "the level-2 element came down from (1, 4)";
    EXPECT_EQ(rows[0][1], 1);
    const auto save = SavedFile(*world);
    EXPECT_EQ(world->SavedBoardRows(), rows);
    EXPECT_EQ(SavedStock(save, BoosterType::Swap), 0);
    EXPECT_EQ(save["Tutorial"]["SwapBoosterTutorial"], static_cast<int>(TutorialProgressType::Finished));
    // The one Swap is spent, so the selection is empty again.
    EXPECT_FALSE(Selection().SelectedBooster().Value());
}

TEST_F(BoosterScenario, CombineMergesEveryElementOfTheTappedLevelUnderLightnings) {
    world = std::make_unique<GameplayWorld>(TestName(), "", AtLevel(7));
    world->StartLevel();
    // The board as the bolts will find it: without the Combine tutorial's overlay, which
    // taking the booster sends away.
    auto* tutorialOverlay = Find("Tutorial/GameTutorialOverlayView");
    ASSERT_NE(tutorialOverlay, nullptr);
    // Hidden for this one shot and shown again right after, because taking the booster still goes
    // through the tutorial. With the overlay in the picture every cell would differ from the later
    // shot, not just those under a bolt.
    tutorialOverlay->SetActive(false);
    const test_support::Screenshot plain(world->Roots(), "booster_combine_before.png");
    tutorialOverlay->SetActive(true);
    TakeFreeBooster(KCombineButton);
    EXPECT_FALSE(tutorialOverlay->ActiveSelf());
    Press(Cell(0, 0));
    // Early enough for the bolts to be on screen; they last about half a second.
    world->RunFrames(10);
    const test_support::Screenshot lightning(world->Roots(), "booster_combine_lightning.png");
    // A bolt over each merged element and the tapped one; the level-2 columns stay as they were.
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            const float change = test_support::ColorDistance(CellPixel(lightning, x, y), CellPixel(plain, x, y));
            // The even columns hold level 1, the level of the tapped cell, and must change
            // clearly. The odd ones hold level 2 and may differ only by a trace.
            if (x % 2 == 0) {
                EXPECT_GT(change, 0.2f) << "no lightning on " << x << "," << y;
            } else {
                EXPECT_LT(change, 0.05f) << x << "," << y;
            }
        }
    }

    world->Settle();
    // Fifteen level-1 elements make one of level 1 + floor(log2 15) = 4.
    EXPECT_EQ(world->BoardRows()[4][0], 4);
    const auto save = SavedFile(*world);
    EXPECT_EQ(world->SavedBoardRows(), world->BoardRows());
    EXPECT_EQ(SavedStock(save, BoosterType::Combine), 0);
    EXPECT_EQ(save["Tutorial"]["CombineBoosterTutorial"], static_cast<int>(TutorialProgressType::Finished));
}

TEST_F(BoosterScenario, EveryButterflySeedAndLightningOfAnEffectGoesBackToItsPool) {
    world = std::make_unique<GameplayWorld>(TestName(), "", AtLevel(11));
    auto& stocks = *world->game->Resolve<boosters::IBoostersPersistence>();
    // Stock added before the level starts lets the test select both boosters directly, without
    // buying them.
    stocks.AddBooster(BoosterType::Evolve, 1);
    stocks.AddBooster(BoosterType::Combine, 1);
    world->StartLevel();

    // Sets the selection in the model, past the buttons and their popup, as this test is about the
    // views of the effects.
    Selection().SelectedBooster().SetValue(BoosterType::Evolve);
    Press(KUseButton);
    world->RunFrames(1);
    const auto butterflies = Spawned<boosters::EvolveButterflyView>("EvolveButterflyViewPool");
    // Five butterflies carry a seed and the other ten are decoration, so the loop skips those
    // without a visible seed.
    ASSERT_EQ(butterflies.size(), 15u);
    int carriers = 0;
    for (auto* butterfly : butterflies) {
        if (!butterfly->EvolveSeedVisible()) continue;
        ++carriers;
        // One frame after the use a carrier is still almost at its starting height, y = 4, hence
        // the tolerance.
        EXPECT_NEAR(butterfly->Transform().Position().y, 4, 0.05) << "a frame into its flight";
        EXPECT_FLOAT_EQ(butterfly->Transform().LocalScale().x, 0.8f);
    }
    EXPECT_EQ(carriers, 5) << "one seed for each raised element";
    world->Settle();
    // Settling waits for the board, but the decorative butterflies do not hold it and can fly on,
    // so their return needs these extra frames.
    world->RunFrames(420);  // the slowest decorative flight and its return
    EXPECT_TRUE(Spawned<boosters::EvolveButterflyView>("EvolveButterflyViewPool").empty());
    EXPECT_TRUE(Spawned<boosters::EvolveButterflySeedView>("EvolveButterflySeedViewPool").empty());

    const auto rows = world->BoardRows();
    // Evolve has raised five elements by now, so the number of the tapped level is counted on the
    // board and not assumed to be fifteen. The tapped element counts itself.
    size_t ofTheTappedLevel = 0;
    for (const auto& row : rows) ofTheTappedLevel += static_cast<size_t>(std::ranges::count(row, rows[4][0]));
    Selection().SelectedBooster().SetValue(BoosterType::Combine);
    Press(Cell(0, 0));
    world->RunFrames(1);
    EXPECT_EQ(Spawned<boosters::CombineLightningView>("CombineLightningViewPool").size(), ofTheTappedLevel)
        << "the tapped element and every other of its level";
    // With the frame above this makes 32, just past the life of a bolt.
    world->RunFrames(31);
    EXPECT_TRUE(Spawned<boosters::CombineLightningView>("CombineLightningViewPool").empty()) << "half a second each";
}

TEST_F(BoosterScenario, AButtonTakesTapsOnlyWhileTheBoardDoesAndTogglesItsBoostersOverlay) {
    // Builds on the save of AtLevel and then changes it. A finished tutorial and one Swap in stock
    // make a tap select the booster; without stock it would open the popup.
    world = std::make_unique<GameplayWorld>(TestName(), "", [](savegame::Savegame& save) {
        AtLevel(11)(save);
        save.Tutorial.SwapBoosterTutorial = static_cast<int>(TutorialProgressType::Finished);
        save.Inventory.Boosters.push_back({static_cast<int>(BoosterType::Swap), 1});
    });
    world->StartLevel();
    const std::string overlay = "Boosters/BoosterUseOverlayView";

    // Registers an animation that runs until it is disposed, which keeps the board busy for as
    // long as the test wants.
    auto busy = tweens::AnimationDisposable::Create();
    world->game->Resolve<board::IGameBoardAnimationService>()->RegisterAnimation(busy);
    // Drops the sounds made while the level started, so the list holds only what the taps cause.
    world->audio->played.clear();
    Tap(KSwapButton);
    EXPECT_FALSE(Selection().SelectedBooster().Value()) << "the board is busy";
    EXPECT_TRUE(world->audio->played.empty()) << "and the tap makes no sound";
    busy->Dispose();
    // The released board is seen after a frame; until then the button could still refuse the tap.
    world->RunFrames(1);

    Tap(KSwapButton);
    EXPECT_EQ(Selection().SelectedBooster().Value(), BoosterType::Swap);
    EXPECT_EQ(world->audio->played, std::vector<std::string>{"click"});
    EXPECT_TRUE(Shown(overlay));
    EXPECT_FALSE(Shown(KUseButton)) << "Swap acts on tapped elements";
    Tap(KSwapButton);
    EXPECT_FALSE(Selection().SelectedBooster().Value()) << "a second tap puts it back";
    EXPECT_FALSE(Shown(overlay));

    // A booster whose stock arrives while the level is open shows up at once.
    ASSERT_FALSE(Shown(KCombineButton));
    // The added stock alone brings the button out and starts its tutorial, with the arrow on it.
    world->game->Resolve<boosters::IBoostersPersistence>()->AddBooster(BoosterType::Combine, 1);
    EXPECT_EQ(world->Tutorial().CombineBoosterTutorial().Value(), TutorialProgressType::InProgress);
    EXPECT_TRUE(Shown(KCombineButton));
    EXPECT_TRUE(Shown(std::string(KCombineButton) + "/tutorialArrow"));
}

// ---- the buy popup's offer for each booster and tutorial state ----

struct OfferCase {
    // Becomes the last part of the test's name, so it must be unique and contain only letters,
    // digits and underscores.
    const char* what;
    BoosterType type;
    TutorialProgressType tutorial;
    // The whole text of the price label: either FREE or the coin sprite's tag followed by the
    // amount.
    const char* price;
    bool closable;
};

// Adds the parameter to the scenario fixture, so the cases use the same helpers.
class BuyBoosterOffer : public BoosterScenario, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(BuyBoosterOffer, ShowsThePriceAndTheCloseButtonOfTheBoostersTutorialState) {
    const OfferCase c = GetParam();
    // Past every unlock level, with coins for any booster.
    world = std::make_unique<GameplayWorld>(TestName(), "", [c](savegame::Savegame& save) {
        AtLevel(11, 1000)(save);
        // Indexed by the value of BoosterType, as is `buttons` below, so both must list Organize,
        // Evolve, Swap and Combine in the order of the enum. The pointer lets one line overwrite
        // the tutorial that AtLevel left.
        int* tutorials[] = {&save.Tutorial.OrganizeBoosterTutorial, &save.Tutorial.EvolveBoosterTutorial,
                            &save.Tutorial.SwapBoosterTutorial, &save.Tutorial.CombineBoosterTutorial};
        *tutorials[static_cast<int>(c.type)] = static_cast<int>(c.tutorial);
    });
    world->StartLevel();
    const std::string buttons[] = {KOrganizeButton, KEvolveButton, KSwapButton, KCombineButton};

    Tap(buttons[static_cast<int>(c.type)]);
    ASSERT_TRUE(Shown(KPopup));
    EXPECT_EQ(PriceText(), c.price);
    EXPECT_EQ(Shown(KCloseButton), c.closable);
    // The blocker must follow the same rule as the close button: if it closed the popup in a
    // tutorial, the player could slip out of it.
    Tap(KBesideThePopup);
    EXPECT_EQ(Shown(KPopup), !c.closable) << "a tap beside it closes it exactly when it may be closed";
    // Looking at an offer and leaving it costs nothing.
    EXPECT_EQ(Coins(), 1000u);
}

// Evolve, Swap and Combine are free in their tutorial, while Organize costs 300 in every state.
// The 1000 coins cover even the dearest price, 500, so Organize in its tutorial cannot be closed
// here, unlike with only 100 coins.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuyBoosterOffer,
    ::testing::Values(
        OfferCase{"EvolveInItsTutorial", BoosterType::Evolve, TutorialProgressType::InProgress, "FREE", false},
        OfferCase{"SwapInItsTutorial", BoosterType::Swap, TutorialProgressType::InProgress, "FREE", false},
        OfferCase{"CombineInItsTutorial", BoosterType::Combine, TutorialProgressType::InProgress, "FREE", false},
        OfferCase{"EvolveAfterItsTutorial", BoosterType::Evolve, TutorialProgressType::Finished,
                  "<sprite index=0>400", true},
        OfferCase{"SwapAfterItsTutorial", BoosterType::Swap, TutorialProgressType::Finished, "<sprite index=0>250",
                  true},
        OfferCase{"CombineAfterItsTutorial", BoosterType::Combine, TutorialProgressType::Finished,
                  "<sprite index=0>500", true},
        OfferCase{"OrganizeInItsShopStep", BoosterType::Organize, TutorialProgressType::Shop, "<sprite index=0>300",
                  true},
        OfferCase{"OrganizeInItsTutorial", BoosterType::Organize, TutorialProgressType::InProgress,
                  "<sprite index=0>300", false},
        OfferCase{"OrganizeAfterItsTutorial", BoosterType::Organize, TutorialProgressType::Finished,
                  "<sprite index=0>300", true}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace gameplay_scene::testing
