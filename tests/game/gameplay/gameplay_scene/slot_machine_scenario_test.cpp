// The slot machine in the running gameplay scene: the HUD's slot button pans the
// cameras to it, its spin button spins, pays and saves at once, the reels land in
// turn, and the close button brings the board back.
#include <gtest/gtest.h>

#include "engine/scene/camera.hpp"
#include "game/frame/resources/i_resources_service.hpp"
#include "game/gameplay/boosters/i_boosters_persistence.hpp"
#include "game/gameplay/core/open_shop_command.hpp"
#include "game/gameplay/gameplay_scene/game_camera_view.hpp"
#include "game/progression/slots/i_slot_reward_model.hpp"
#include "game/progression/slots/slot_machine_controller.hpp"
#include "game/progression/slots/slot_model.hpp"
#include "game/progression/slots/slot_machine_view.hpp"
#include "game/progression/slots/watch_video_for_spins_model.hpp"
#include "game/progression/slots/watch_video_for_spins_popup_view.hpp"
#include "game/frame/popups/i_popup_service.hpp"
#include "tests/game/gameplay/gameplay_scene/gameplay_world.hpp"

namespace gameplay_scene::testing {
namespace {

using boosters::BoosterType;
using rewards::ItemType;
using slots::SlotColumn;
using slots::SlotSpinResultType;
using tutorial::TutorialProgressType;

// Times in seconds become frame counts through this, so it must match the rate at which the loop
// is stepped: 0.5 s is 30 frames.
constexpr int KFramesPerSecond = 60;

// The gameplay scene at level 1 with the slot machine unlocked and its tutorial running.
class SlotMachineWorld : public GameplayWorld {
public:
    // The tutorial is put in progress before the level starts, so the slot button is already
    // unlocked when the tests first tap it. Tests that need the state after the tutorial set it to
    // Finished afterwards.
    explicit SlotMachineWorld(const std::string& name) : GameplayWorld(name) {
        Tutorial().SlotsTutorial().SetValue(TutorialProgressType::InProgress);
        StartLevel();
    }

    // Resolved from the game context, not the scene's, so this model can still be read after the
    // scene has ended.
    slots::SlotModel& Slots() { return *game->Resolve<slots::SlotModel>(); }
    // The raw record. Writing here goes past the models, which have to be made to look at it
    // again.
    savegame::Savegame& Record() { return *game->Resolve<savegame::Savegame>(); }
    // Found by node path and dereferenced without a check, so renaming either node breaks the
    // tests that use it.
    slots::SlotMachineView& View() {
        return *SceneRoot().Find("SlotMachine/SlotMachineView")->GetComponent<slots::SlotMachineView>();
    }
    // 0 while the board is shown, and one screen width once the cameras have panned to the
    // machine.
    float CameraX() { return scene->Resolve<GameCameraView>()->Camera().GetNode().GetTransform().Position().x; }
    float ScreenWidth() { return scene->Resolve<GameCameraView>()->Camera().ViewSize().x; }
    bool Blurred(SlotColumn column) { return Slots().ColumnBlurred(column).Value(); }
    // Runs the loop up to `seconds` after `start`, the frame of a tap.
    void RunUntil(int64_t start, double seconds) {
        while (loop.Time().FrameCount() < start + static_cast<int64_t>(seconds * KFramesPerSecond)) RunFrames(1);
    }
    // Taps a node now and returns the frame of the tap.
    int64_t Tap(const std::string& node) {
        // The script's tap at offset 0 falls in the next frame to run, hence one more than the
        // current count. The reel timings are measured from this frame.
        const int64_t frame = loop.Time().FrameCount() + 1;
        // EXPECT is used because a function that returns a value can't hold an ASSERT. A node that
        // can't be tapped therefore fails the test but lets it run on, with the node's name in the
        // message.
        EXPECT_EQ(test_support::PlayInputScript(loop, router, appEvents, [this] { return Roots(); },
                                                "0 tap " + node + "\n"),
                  0)
            << node;
        return frame;
    }
};

// The outcome is settled at the tap, and the reels only play it out. Coins, saved spins and stop
// positions are therefore checked straight after the tap, and the same stops are compared again
// once the reels rest.
TEST(SlotMachineScenario, TheMachineSpinsPaysAndSavesAtOnceThenLandsTheReelsInTurn) {
    SlotMachineWorld world("slot_machine_spin");
    auto& slots = world.Slots();
    world.Tap("slotButton");
    EXPECT_TRUE(slots.IsInSlotScreen().Value());
    // The pan takes half a second. Two frames are added so that it has surely ended: 32 in all.
    world.RunFrames(KFramesPerSecond / 2 + 2);
    EXPECT_FLOAT_EQ(world.CameraX(), world.ScreenWidth()) << "the camera stands before the machine";

    EXPECT_TRUE(world.View().GetParts().spinTutorialArrow.ActiveSelf()) << "the tutorial points at the spin button";
    EXPECT_FALSE(world.View().GetParts().closeTutorialArrow.ActiveSelf());
    const int64_t spun = world.Tap("spinButton");
    EXPECT_TRUE(slots.IsSpinning().Value());
    EXPECT_EQ(world.Tutorial().SlotsTutorial().Value(), TutorialProgressType::Finished);
    auto& coins = *world.game->Resolve<resources::IResourcesService>();
    // This is the paid total, already raised while the reels turn. The buffered amount for display
    // catches up only after the popup, as checked further down.
    EXPECT_EQ(coins.Coins().Value(), 150u) << "the tutorial's first spin: three big coins";
    const auto saved = world.SavedSlots();
    // The record starts with 10 spins, and the tap alone takes one. No reel has landed yet, so
    // quitting mid-spin would neither refund the spin nor lose the prize.
    EXPECT_EQ(saved.at("Spins"), 9);
    EXPECT_EQ(saved.at("UsedSpins"), 1);
    // A copy, so the landed reels are compared with what was stored at the tap.
    const auto stops = world.Record().Slots.SlotColumnPositions;
    EXPECT_EQ(stops, std::vector<int>(3, slots.GetElementIndex(slots::SlotElementType::CoinBig)));

    // Column c turns from 0.3c s, blurred for 1.2 + 0.5c s, and rests 1 s later.
    const struct {
        // Worked from the formula above: left blurs from 0 to 1.2 s, middle from 0.3 to 2.0 s,
        // right from 0.6 to 2.8 s. The samples fall between these edges, so a frame's shift
        // doesn't matter.
        double at;
        bool left, middle, right;
    } blur[] = {{0.1, true, false, false}, {0.5, true, true, false},  {1.1, true, true, true},
                {1.3, false, true, true},  {2.1, false, false, true}, {2.9, false, false, false}};
    for (const auto& sample : blur) {
        // RunUntil can only go forward, so the samples must stay in rising order of time.
        world.RunUntil(spun, sample.at);
        EXPECT_EQ(world.Blurred(SlotColumn::Left), sample.left) << sample.at;
        EXPECT_EQ(world.Blurred(SlotColumn::Middle), sample.middle) << sample.at;
        EXPECT_EQ(world.Blurred(SlotColumn::Right), sample.right) << sample.at;
    }
    world.Tap("closeButton");
    EXPECT_TRUE(slots.IsInSlotScreen().Value()) << "no closing mid-spin";
    // The right reel is the last to rest, at 0.6 + 2.2 + 1 = 3.8 s. The checks at 3.7 and 3.9 s
    // enclose that moment.
    world.RunUntil(spun, 3.7);
    EXPECT_TRUE(slots.IsSpinning().Value());
    world.RunUntil(spun, 3.9);
    EXPECT_FALSE(slots.IsSpinning().Value());
    auto& view = world.View();
    for (int column = 0; column < 3; ++column) {
        const auto slotColumn = static_cast<SlotColumn>(column);
        // Compared exactly: a resting reel must sit on a whole position, with no fraction left
        // over from the turning.
        EXPECT_EQ(slots.ColumnPosition(slotColumn).Value(), static_cast<float>(stops[column]));
        const auto* landed = view.SlotColumnTransform(slotColumn).Find("SlotElementView_CoinBig");
        ASSERT_NE(landed, nullptr);
        EXPECT_NEAR(landed->GetTransform().LocalPosition().y, 0, 1e-4) << "the won symbol sits on the line";
    }
    EXPECT_EQ(view.GetParts().rewardText.GetText(), "<sprite index=0> 150");
    EXPECT_EQ(view.GetParts().spinsText.GetText(), "9/10");
    EXPECT_TRUE(view.GetParts().closeTutorialArrow.ActiveSelf()) << "the tutorial's spin done, the way back shows";
    EXPECT_FALSE(view.GetParts().spinTutorialArrow.ActiveSelf());
    // The received-item popup announces them and lets them fly; it closes by itself.
    world.RunFrames(KFramesPerSecond * 4);
    EXPECT_EQ(coins.BufferedCoins().Value(), 150u) << "the announced coins are released";

    // The same tap that was refused mid-spin is accepted now that the reels are at rest.
    world.Tap("closeButton");
    world.RunFrames(KFramesPerSecond / 2 + 2);
    EXPECT_FLOAT_EQ(world.CameraX(), 0);
    EXPECT_FALSE(slots.IsInSlotScreen().Value());
    EXPECT_FALSE(view.Visible());
}

// Covers both ends of auto-spin: a long press turns it on and it outlasts the release, then
// running out of spins turns it off and gives the spin button back.
TEST(SlotMachineScenario, HoldingSpinSpinsOnByItselfUntilTheSpinsRunOut) {
    SlotMachineWorld world("slot_machine_auto_spin");
    auto& slots = world.Slots();
    auto& spins = *world.game->Resolve<persistence::ISlotsPersistence>();
    // Past the tutorial, which would stop spinning on by itself.
    world.Tutorial().SlotsTutorial().SetValue(TutorialProgressType::Finished);
    // Sets the base for the count below: reaching 4 from 2 takes at least two spins.
    spins.UsedSpins().SetValue(2);
    world.Tap("slotButton");
    world.RunFrames(KFramesPerSecond / 2 + 2);
    // The button is held for 70 frames, a little over a second, and then released.
    world.Play("0 down spinButton\n" + std::to_string(KFramesPerSecond + 10) + " up spinButton\n");
    EXPECT_TRUE(slots.AutoSpinEnabled().Value());
    EXPECT_TRUE(world.View().GetParts().stopButton.GetNode().ActiveSelf()) << "the stop button replaces spin";
    // One spin lasts 3.8 s, so nine seconds leave room for a second one to begin without another
    // touch.
    world.RunFrames(9 * KFramesPerSecond);
    EXPECT_GE(spins.UsedSpins().Value(), 4u) << "it spun again by itself";

    // Takes away whatever is left, since the number spent so far depends on timing. The spin
    // already running still plays to its end.
    spins.SubtractSpins(spins.Spins().Value());
    while (slots.IsSpinning().Value()) world.RunFrames(1);
    // One more frame lets the end of the spin be noticed and auto-spin switched off.
    world.RunFrames(1);
    EXPECT_FALSE(slots.AutoSpinEnabled().Value()) << "it stops when the spins run out";
    EXPECT_TRUE(world.View().GetParts().spinButton.GetNode().ActiveSelf());
}

TEST(SlotMachineScenario, TheLastSpinUsedUpOpensTheSpinsForAdOfferOnceUntilTheDaysAdsAreUsedUp) {
    SlotMachineWorld world("slot_machine_spins_for_ad");
    auto& slots = world.Slots();
    auto& spins = *world.game->Resolve<persistence::ISlotsPersistence>();
    world.Tutorial().SlotsTutorial().SetValue(TutorialProgressType::Finished);
    spins.UsedSpins().SetValue(2);
    // Leaves one of the 10 spins, so the next tap uses up the last.
    spins.SubtractSpins(9);
    int offers = 0;
    int shopRequests = 0;
    // Both subscriptions are kept in the game's scope, which holds them for the rest of the test.
    world.game->Resolve<lifetime::IDisposer>()->Add(
        world.application->Resolve<popups::IPopupService>()->PopupOpen().Subscribe([&](std::type_index type) {
            // Popups are announced by the type of their view, so others, such as the one for
            // received items, are not counted.
            if (type == typeid(slots::WatchVideoForSpinsPopupView)) ++offers;
        }));
    world.game->Resolve<lifetime::IDisposer>()->Add(
        world.application->Resolve<engine::rx::MessageBroker>()->Receive<shop::OpenShopCommand>().Subscribe(
            [&](const shop::OpenShopCommand&) { ++shopRequests; }));

    world.Tap("slotButton");
    world.RunFrames(KFramesPerSecond / 2 + 2);
    const int64_t spun = world.Tap("spinButton");
    // At 3.7 s the last reel is still turning and at 4.5 s it has rested, so the offer must come
    // between the two.
    world.RunUntil(spun, 3.7);
    EXPECT_EQ(offers, 0) << "not before the reward is shown";
    world.RunUntil(spun, 4.5);
    EXPECT_EQ(offers, 1);
    // The full path is needed because the machine has a closeButton of its own.
    world.Tap("WatchVideoForSpinsPopupView/Content/closeButton");
    world.RunFrames(KFramesPerSecond);
    EXPECT_EQ(offers, 1) << "offered once";
    if (spins.Spins().Value() > 0) spins.SubtractSpins(spins.Spins().Value());  // the spin may have won spins
    world.Tap("spinButton");
    EXPECT_EQ(offers, 2) << "without spins the spin button offers them";
    world.RunFrames(KFramesPerSecond);
    world.Tap("WatchVideoForSpinsPopupView/Content/closeButton");
    world.RunFrames(KFramesPerSecond);

    world.Record().Ads.SpinsPackageAdsWatched = 5;  // the day's ads used up, found when the app comes back
    // The record was changed directly, and the pause and resume make the game look at it again.
    world.lifecycle.SetPaused(true);
    world.lifecycle.SetPaused(false);
    world.Tap("spinButton");
    EXPECT_EQ(offers, 2);
    EXPECT_EQ(shopRequests, 1) << "then the shop's spins instead";
    EXPECT_FALSE(slots.IsSpinning().Value());
}

TEST(SlotMachineScenario, ABoosterWinGoesIntoTheScenesBoostersNamedOnTheRewardLineAndAChestWinOpensAChest) {
    SlotMachineWorld world("slot_machine_prizes");
    // Rewards are asked for directly, without spinning, so the result type can be chosen instead
    // of drawn. The reward model belongs to the scene and the stocks to the game, which shows that
    // a win reaches the lasting stock.
    auto& rewards = *world.scene->Resolve<slots::ISlotRewardModel>();
    auto& screen = *world.scene->Resolve<slots::SlotMachineController>();
    auto& stocks = *world.game->Resolve<boosters::IBoostersPersistence>();
    auto& usedSpins = world.game->Resolve<persistence::ISlotsPersistence>()->UsedSpins();
    auto stock = [&stocks](BoosterType type) { return stocks.GetBoosterAmount(type).Value(); };

    // Past the tutorial spins, a random unlocked booster: Swap is the only one.
    usedSpins.SetValue(3);
    // A tutorial in progress unlocks its booster. With one candidate, the random draw can have
    // only one result.
    world.Tutorial().GetBoosterTutorial(BoosterType::Swap).SetValue(TutorialProgressType::InProgress);
    const auto drawn = rewards.GiveRewards(SlotSpinResultType::Booster);
    EXPECT_EQ(drawn.Type, ItemType::Booster);
    EXPECT_EQ(drawn.BoosterType, BoosterType::Swap);
    EXPECT_EQ(drawn.Amount, 1u);
    EXPECT_EQ(stock(BoosterType::Swap), 1);
    EXPECT_EQ(screen.RewardText(drawn), "Swap Booster");

    // During the tutorial spins, Evolve, locked or not.
    usedSpins.SetValue(1);
    const auto scripted = rewards.GiveRewards(SlotSpinResultType::Booster);
    EXPECT_EQ(scripted.BoosterType, BoosterType::Evolve);
    EXPECT_EQ(stock(BoosterType::Evolve), 1);
    // Swap still stands at 1 from the first win, so the scripted prize went to Evolve alone.
    EXPECT_EQ(stock(BoosterType::Swap), 1);
    EXPECT_EQ(screen.RewardText(scripted), "Evolve Booster");

    EXPECT_EQ(rewards.GiveRewards(SlotSpinResultType::Chest).Type, ItemType::Chest);
    EXPECT_EQ(world.chestPrize->opened, 1) << "the game's chest opens one";
}

// The scene ends one second into a spin that needs 3.8 s. The slot model outlives the scene, so it
// must be left neither spinning nor in the slot screen, or the next scene would find it stuck.
TEST(SlotMachineScenario, ASpinCutShortByTheScenesEndIsShownAndLeavesTheMachineStill) {
    SlotMachineWorld world("slot_machine_cut_short");
    auto& slots = world.Slots();
    world.Tap("slotButton");
    world.RunFrames(KFramesPerSecond / 2 + 2);
    world.Tap("spinButton");
    world.RunFrames(KFramesPerSecond);
    world.scene->End();
    world.RunFrames(1);
    EXPECT_FALSE(slots.IsSpinning().Value());
    EXPECT_FALSE(slots.IsInSlotScreen().Value());
    // The 150 coins were paid at the tap but held back for the reels and the popup. Neither will
    // come now, so ending the scene has to release them.
    EXPECT_EQ(world.game->Resolve<resources::IResourcesService>()->BufferedCoins().Value(), 150u)
        << "nothing stays held back";
}

}  // namespace
}  // namespace gameplay_scene::testing
