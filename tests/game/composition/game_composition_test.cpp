// The game as the executable puts it together, in-process: consent, the welcome
// screen, the map and the first level's opening chain, on the game's own contexts
// and frame order with only the SDK installers doubled.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/text.hpp"
#include "game/collection/album/wallpaper_tutorial.hpp"
#include "game/collection/wallpapers/chest_model.hpp"
#include "game/gameplay/level/game_model.hpp"
#include "game/gameplay/tutorial/connect_tutorial_type.hpp"
#include "game/gameplay/tutorial/tutorial_config.hpp"
#include "game/progression/slots/i_slot_prizes.hpp"
#include "tests/game/composition/game_world.hpp"

namespace composition::testing {
namespace {

// One drag along five neighbouring elements: pressed on the first at frame 0, moved one further
// every three frames, released at frame 15 on the fifth, where the last move already was. The
// release adds no sixth element, so the chain is 5 long, the number the save is checked for.
constexpr const char* KBottomRow =
    "0 down ElementView_0_0/elementSprite\n"
    "3 move ElementView_1_0/elementSprite\n"
    "6 move ElementView_2_0/elementSprite\n"
    "9 move ElementView_3_0/elementSprite\n"
    "12 move ElementView_4_0/elementSprite\n"
    "15 up ElementView_4_0/elementSprite\n";

TEST(GameCompositionTest, ANewPlayerReachesTheFirstLevelAndItsFirstChainIsSaved) {
    GameWorld world("first_chain");
    ASSERT_TRUE(world.TapWhenShown("acceptButton"));
    ASSERT_TRUE(world.TapWhenShown("WelcomeScreenView/playButton"));
    ASSERT_TRUE(world.TapWhenShown("MapLevelView_1/button"));

    // Asks for the context and its model anew at each call, so the test holds no model of its own
    // between frames.
    auto gameModel = [&world] { return world.game->Scenes().GameContext()->Resolve<level::GameModel>(); };
    // A drawn element is not enough: the script starts at once, so the model must allow
    // interaction too. The model is resolved only in frames where the far end of the row is
    // already drawn.
    ASSERT_TRUE(world.RunUntil([&] {
        return world.Find("ElementView_4_0/elementSprite") && gameModel()->ElementInteractionAllowed().Value();
    }));

    // Play counts the actions that found no node, so 0 means all six hit an element.
    EXPECT_EQ(world.Play(KBottomRow), 0);
    ASSERT_TRUE(world.RunUntil([&] { return world.Find("ElementView_2_1/elementSprite") != nullptr; }))
        << "the board lays out the diagonal";
    world.lifecycle.SetPaused(true);  // minimising saves
    const auto saved = world.SavedGame();
    EXPECT_EQ(saved.at("Statistics").at("LongestConnect").get<int>(), 5);
    EXPECT_EQ(saved.at("Tutorial").at("ConnectTutorial").get<int>(),
              static_cast<int>(tutorial::ConnectTutorialType::ConnectDiagonal));
}

TEST(GameCompositionTest, TheAlbumsWallpapersTutorialSaysTheTutorialTexts) {
    // The world comes first because it supplies the folder the save is written to. The test relies
    // on the game reading that save once frames run, and none has run yet.
    GameWorld world("album_tutorial_texts");
    // Past every tutorial but the wallpapers', which runs, at the level that unlocked it.
    std::ofstream(world.folder / "savegame.json")
        << R"({"Version": 4, "Tutorial": {"ConnectTutorial": 0, "OrganizeBoosterTutorial": 0,
              "WallpapersTutorial": 3, "UpgradeTutorial": 0, "EvolveBoosterTutorial": 0,
              "CombineBoosterTutorial": 0, "SwapBoosterTutorial": 0, "SlotsTutorial": 0, "QuestsTutorial": 0},
              "Progress": {"Level": 4, "HighestUnlockedLevel": 4, "TargetProgress": 0}})";
    ASSERT_TRUE(world.TapWhenShown("acceptButton"));
    ASSERT_TRUE(world.TapWhenShown("WelcomeScreenView/playButton"));
    ASSERT_TRUE(world.TapWhenShown("albumButton"));

    // The expected texts come from the same content folder the game is given, so a rewording there
    // needs no change here.
    const auto texts = tutorial::TutorialConfig::Load(std::filesystem::path(FERNWICK_SOURCE_DIR) / "content");
    // An undrawn bubble gives an empty string, which lets the waits below poll from before the
    // overlay appears.
    auto speech = [&world] {
        auto* node = world.Find("wallpaperTutorialOverlayView/birdGroup/speechBubble/speechBubbleText");
        return node ? node->GetComponent<engine::ui::Text>()->GetText() : std::string();
    };
    // The install step carries the tap hint after its text; the chest step below is compared
    // without one.
    const std::string install = texts.WallpaperTutorialInstall() + album::WallpaperTutorial::KTapToContinue;
    ASSERT_TRUE(world.RunUntil([&] { return speech() == install; })) << speech();
    ASSERT_TRUE(world.TapWhenShown("wallpaperTutorialOverlayView/continueButton"));
    EXPECT_TRUE(world.RunUntil([&] { return speech() == texts.WallpaperTutorialChest(); })) << speech();
}

TEST(GameCompositionTest, TheSlotMachinesChestPrizeOpensTheGamesWallpaperChest) {
    GameWorld world("slot_chest_prize");
    ASSERT_TRUE(world.TapWhenShown("acceptButton"));
    // The welcome screen shown, every load of the start is done.
    ASSERT_TRUE(world.RunUntil([&world] { return world.Find("WelcomeScreenView/playButton") != nullptr; }));
    auto game = world.game->Scenes().GameContext();
    std::vector<std::vector<wallpapers::ChestRewardData>> opened;
    // Subscribed before the prize is opened, since the event is counted straight after the call
    // with no frame run in between.
    auto subscription = game->Resolve<wallpapers::IChestModel>()->ChestOpened().Subscribe(
        [&opened](const std::vector<wallpapers::ChestRewardData>& rewards) { opened.push_back(rewards); });

    EXPECT_TRUE(game->Resolve<slots::ISlotChestPrize>()->OpenChest());
    // Stops the test on any other count, so front() below has an element to read.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_FALSE(opened.front().empty()) << "a chest always holds its secondary reward";
    // The handler refers to `opened`, which ends before the world does, so the subscription is
    // ended first.
    subscription->Dispose();
}

}  // namespace
}  // namespace composition::testing
