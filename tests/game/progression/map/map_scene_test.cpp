/*
 * Opens the map scene on a chosen saved level and checks what it shows and which buttons take a
 * press. MapSceneTest::Open builds the world, binds the shipped MapConfig, registers the map and
 * an empty gameplay scene, then loads the map. View(), Card() and PressableMarkers() read from
 * that loaded scene, so Open has to run first. The tests read card parts directly or play a tap
 * and look at its traces: click sounds, the clouds, the gameplay load counter or a recorded
 * request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rx/message_broker.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/button.hpp"
#include "game/composition/map/map_scene_builder.hpp"
#include "game/frame/scenes/scene_index.hpp"
#include "game/frame/transitions/cloud_transition_view.hpp"
#include "game/gameplay/config/level_config.hpp"
#include "game/gameplay/core/open_shop_command.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"
#include "game/gameplay/particles/i_particle_target_service.hpp"
#include "game/progression/map/map_config.hpp"
#include "game/progression/map/map_view.hpp"
#include "tests/game/frame/welcome/content_scenes_world.hpp"
#include "tests/support/stub_shop.hpp"

namespace chapter_map {
namespace {

using content_scenes::testing::ContentScenesWorld;
using scenes::SceneIndex;

// The map of the shipped three chapters, opened with a saved level, with an empty
// gameplay scene behind it.
class MapSceneTest : public ::testing::Test {
protected:
    // Has to come first in a test: world and gameplayLoads are null until then.
    void Open(int savedLevel, uint32_t savedCoins = 0) {
        world = std::make_unique<ContentScenesWorld>(content_scenes::testing::WorldSettings{
            .name = ::testing::UnitTest::GetInstance()->current_test_info()->name(),
            .savedLevel = savedLevel,
            .savedCoins = savedCoins,
            .applicationBindings = [](engine::di::Context& application) {
                // The real content folder is loaded here, so the marker pictures the tests expect
                // are those of the shipped settings.
                application
                    .BindInstance(std::make_shared<MapConfig>(
                        MapConfig::Load(std::filesystem::path(FERNWICK_SOURCE_DIR) / "content")))
                    .AsSelf();
            }});
        world->Register(SceneIndex::MAP, InstallMapScene);
        // Hands back a shared counter of gameplay scene loads, which lets a test see both that the
        // load came and that it came once.
        gameplayLoads = world->RegisterEmpty(SceneIndex::GAMEPLAY);
        world->Load(SceneIndex::MAP);
    }

    MapView& View() const { return *world->SceneContext(SceneIndex::MAP).Resolve<MapView>(); }
    // Chapters count from 1 while the list counts from 0, so chapter 2 reads index 1; at() throws
    // for chapter 0 or one past the last card.
    MapChapterView& Card(int chapter) const { return *View().Chapters().at(static_cast<size_t>(chapter - 1)); }

    // Paths of the buttons on the map that take a press now.
    // The level markers that take a press.
    std::vector<std::string> PressableMarkers() const {
        std::vector<std::string> paths;
        // Buttons such as the shop's also lie below the map's node, so the path filter keeps only
        // those inside a marker.
        for (auto* button : View().GetNode().GetComponentsInChildren<engine::ui::Button>()) {
            const auto path = button->GetNode().Path();
            if (button->interactable && path.find("MapLevelView_") != std::string::npos) paths.push_back(path);
        }
        return paths;
    }

    // Turns the cover time into frames at 60 to the second, cut to a whole number, with five
    // frames to spare.
    static int CoverFrames() { return static_cast<int>(transitions::CloudTransitionView::KCoverTime * 60) + 5; }

    std::unique_ptr<ContentScenesWorld> world;
    std::shared_ptr<int> gameplayLoads;
};

// Each open chapter's markers in level order: W won, C current, A still ahead;
// "closed" for a chapter not yet reached.
struct MapCase {
    int savedLevel;
    // One string per chapter; in an open one, letter i stands for level 7 * chapter - 6 + i.
    std::vector<std::string> chapters;
};

class MapCardsTest : public MapSceneTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(MapCardsTest, CardsAndMarkersFollowTheSavedLevel) {
    const auto& [savedLevel, chapters] = GetParam();
    Open(savedLevel);
    const std::vector<std::string> names{"Mossy Hollow", "Bloom Valley", "Crystal Caverns"};
    ASSERT_EQ(View().Chapters().size(), chapters.size());
    for (int chapter = 1; chapter <= static_cast<int>(chapters.size()); ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        const auto& parts = Card(chapter).GetParts();
        const std::string& expected = chapters[static_cast<size_t>(chapter - 1)];
        const bool closed = expected == "closed";
        const std::string picture = "background/chapter/" + std::to_string(chapter);
        EXPECT_EQ(parts.groupLocked.ActiveSelf(), closed);
        EXPECT_EQ(parts.groupUnlocked.ActiveSelf(), !closed);
        EXPECT_FLOAT_EQ(parts.backgroundImage.material->GetFloat(MapChapterView::KEffectAmount), closed ? 0.9f : 0.0f);
        // Drawn dimmed when closed, clear when open.
        EXPECT_EQ(parts.backgroundImage.material->MainColor().r < 0.5f, closed);
        EXPECT_FLOAT_EQ(parts.backgroundImage.material->MainColor().a, 1);
        EXPECT_EQ(parts.backgroundImage.sprite.name, picture);
        if (closed) {
            // First of the chapter's seven levels: chapter 2 gives 7 * 2 - 6 = 8, so its ribbon
            // reads "Levels 8-14".
            const int first = 7 * chapter - 6;
            EXPECT_EQ(parts.lockedTitle.GetText(), "Chapter " + std::to_string(chapter));
            EXPECT_EQ(parts.ribbonText.GetText(), "Levels " + std::to_string(first) + "-" + std::to_string(first + 6));
            EXPECT_EQ(parts.maskedBackground.sprite.name, picture);
            // A closed card is done here; its expected text is the word "closed", which must not
            // be read as marker letters.
            continue;
        }
        EXPECT_EQ(parts.chapterNameText.GetText(),
                  "Chapter " + std::to_string(chapter) + ": " + names[static_cast<size_t>(chapter - 1)]);
        ASSERT_EQ(parts.levels.size(), 7u);
        for (size_t i = 0; i < 7; ++i) {
            const int level = 7 * chapter - 6 + static_cast<int>(i);
            SCOPED_TRACE("level " + std::to_string(level));
            const auto& marker = *parts.levels[i];
            const auto& markerParts = marker.GetParts();
            const char state = expected[i];
            // Markers are named by the level number across the whole game, not within the chapter,
            // and the taps in the later tests rely on these names.
            EXPECT_EQ(marker.GetNode().Name(), "MapLevelView_" + std::to_string(level));
            EXPECT_EQ(markerParts.levelNumberText.GetText(), std::to_string(level));
            EXPECT_EQ(markerParts.image.sprite.name, state == 'W'   ? "marker/complete"
                                                     : state == 'C' ? "marker/current"
                                                                    : "marker/locked");
            // Only the current marker is drawn larger, shows its circle and takes a press; a won
            // level is as closed to presses as one still ahead.
            EXPECT_FLOAT_EQ(marker.GetNode().GetTransform().LocalScale().x, state == 'C' ? 0.9f : 0.7f);
            EXPECT_EQ(markerParts.circleImage.GetNode().ActiveSelf(), state == 'C');
            EXPECT_EQ(markerParts.button.interactable, state == 'C');
        }
    }
}

// Both edges of a chapter are covered: with 7 saved, chapter 2 is still closed, and with 8 it
// opens. The generated names, such as Level8, are unique because no saved level repeats.
INSTANTIATE_TEST_SUITE_P(
    SavedLevels, MapCardsTest,
    ::testing::Values(MapCase{1, {"CAAAAAA", "closed", "closed"}}, MapCase{7, {"WWWWWWC", "closed", "closed"}},
                      // The first level of a chapter opens it; its predecessor shows all seven won.
                      MapCase{8, {"WWWWWWW", "CAAAAAA", "closed"}}, MapCase{15, {"WWWWWWW", "WWWWWWW", "CAAAAAA"}},
                      // After the game's last level that level stays current.
                      MapCase{21, {"WWWWWWW", "WWWWWWW", "WWWWWWC"}}),
    [](const auto& info) { return "Level" + std::to_string(info.param.savedLevel); });

class MapCurrentMarkerTest : public MapSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(MapCurrentMarkerTest, OnlyTheCurrentMarkerTakesAPressAndItStartsTheLevelBehindTheClouds) {
    const int level = GetParam();
    Open(level);
    // The underscore belongs to the compared ending, so "MapLevelView_1/button" cannot be mistaken
    // for the marker of level 11 or 21.
    const std::string marker = "MapLevelView_" + std::to_string(level) + "/button";
    const auto pressable = PressableMarkers();
    ASSERT_EQ(pressable.size(), 1u);
    EXPECT_TRUE(pressable[0].ends_with(marker)) << pressable[0];

    // A marker beside it on the same card does nothing.
    const int neighbour = level % 7 == 0 ? level - 1 : level + 1;
    // Level 8 taps 9, but 14 taps 13, since 15 would lie on the next chapter's card. Play gives 0
    // even though the marker refuses the press, so the sound count and the clouds carry the proof.
    ASSERT_EQ(world->Play("0 tap MapLevelView_" + std::to_string(neighbour) + "/button"), 0);
    EXPECT_EQ(world->audio->Count("click"), 0);
    EXPECT_FALSE(world->Clouds().Visible());

    ASSERT_EQ(world->Play("0 tap " + marker), 0);
    EXPECT_EQ(world->audio->Count("click"), 1);
    EXPECT_TRUE(world->Clouds().Visible());
    // The clouds cover the screen first, so the load is awaited for the cover time and a few
    // frames more; the 120 frames after it would reveal a second load.
    ASSERT_TRUE(world->RunUntil([&] { return *gameplayLoads == 1; }, CoverFrames() + 5));
    world->RunFrames(120);
    EXPECT_EQ(*gameplayLoads, 1);
    EXPECT_FALSE(world->IsLoaded(SceneIndex::MAP));
    EXPECT_EQ(world->SceneLoading().CurrentSceneIndex().Value(), SceneIndex::GAMEPLAY);
    // The gameplay scene uncovers the screen itself.
    EXPECT_TRUE(world->Clouds().Visible());
}

// Levels 1 and 8 are the first on their cards, 14 and 21 the last, so both ways of picking the
// neighbour are run.
INSTANTIATE_TEST_SUITE_P(SavedLevels, MapCurrentMarkerTest, ::testing::Values(1, 8, 14, 21),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

class MapScrollTest : public MapSceneTest, public ::testing::WithParamInterface<int> {};

// The current card's top edge sits 1380 units above the bottom of the 1920-unit
// screen, whether the chapter is at the bottom of the map, in the middle or on top.
TEST_P(MapScrollTest, OpensOnTheCurrentChaptersCardWithoutScrolling) {
    const int level = GetParam();
    Open(level);
    const int chapter = configs::LevelConfig::LevelToChapter(level);
    auto cardRect = [&] { return Card(chapter).RectTransform().ScreenRect(); };
    // Screen y grows downwards: 1920 - 1380 = 540 for the top edge, while the bottom edge lies on
    // the screen's own at 1920.
    EXPECT_NEAR(cardRect().y, 540, 0.5);
    EXPECT_NEAR(cardRect().y + cardRect().height, 1920, 0.5);
    // Thirty idle frames must leave the position alone, which shows that the map opens in place
    // and does not glide there.
    const float opened = View().ScrollRect().ScrollPosition();
    world->RunFrames(30);
    EXPECT_FLOAT_EQ(View().ScrollRect().ScrollPosition(), opened);
}

INSTANTIATE_TEST_SUITE_P(SavedLevels, MapScrollTest, ::testing::Values(1, 8, 21),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST_F(MapSceneTest, LaterChaptersAreAddedAboveTheFirstBelowTheCap) {
    Open(1);
    auto& content = *View().GetNode().Find("scrollRect/content");
    ASSERT_EQ(content.ChildCount(), 4);
    EXPECT_EQ(content.Child(0).Name(), "mapTop");
    EXPECT_EQ(content.Child(1).GetComponent<MapChapterView>(), &Card(3));
    EXPECT_EQ(content.Child(2).GetComponent<MapChapterView>(), &Card(2));
    EXPECT_EQ(content.Child(3).GetComponent<MapChapterView>(), &Card(1));
    // Smaller y is higher on the screen, so the child order runs from top to bottom.
    EXPECT_LT(Card(3).RectTransform().ScreenRect().y, Card(2).RectTransform().ScreenRect().y);
    EXPECT_LT(Card(2).RectTransform().ScreenRect().y, Card(1).RectTransform().ScreenRect().y);
}

TEST_F(MapSceneTest, TheCoinsCounterShowsTheBalanceAndCatchesCoinParticles) {
    Open(8, 250);
    world->RunFrames(1);
    auto& coins = View().HudCoinsView();
    EXPECT_EQ(coins.Text().GetText(), "250");
    // The address is compared: coin particles have to aim at this very counter's transform.
    EXPECT_EQ(world->game->Resolve<particles::IParticleTargetService>()->GetTarget(particles::ParticleTargetType::Coin),
              &coins.Transform());
}

TEST_F(MapSceneTest, TheUpgradesButtonShowsOnceUnlockedAndAsksForTheUpgradesPopup) {
    Open(8);
    auto& button = View().UpgradesButton();
    EXPECT_FALSE(button.GetNode().ActiveSelf());
    // The button follows the value at once; no frame is run between the change and the check.
    world->upgrades->unlocked.SetValue(true);
    EXPECT_TRUE(button.GetNode().ActiveSelf());

    ASSERT_EQ(world->Play("0 tap MapView/upgradesButton"), 0);
    EXPECT_EQ(world->audio->Count("click"), 1);
    EXPECT_EQ(world->upgrades->popupRequests, 1);
    EXPECT_FALSE(world->Clouds().Visible());

    world->upgrades->unlocked.SetValue(false);
    EXPECT_FALSE(button.GetNode().ActiveSelf());
}

TEST_F(MapSceneTest, TheShopButtonShowsOnceTheShopUnlocksAndAsksForTheWholeShop) {
    Open(8);
    auto& shop = dynamic_cast<test_support::StubShop&>(*world->game->Resolve<shop::IShopModel>());
    std::vector<shop::OpenShopCommand> requests;
    auto received = world->application->Resolve<engine::rx::MessageBroker>()->Receive<shop::OpenShopCommand>().Subscribe(
        [&](const shop::OpenShopCommand& command) { requests.push_back(command); });
    auto& button = View().ShopButton();
    EXPECT_FALSE(button.GetNode().ActiveSelf());
    shop.unlocked.SetValue(true);
    EXPECT_TRUE(button.GetNode().ActiveSelf());

    ASSERT_EQ(world->Play("0 tap MapView/shopButton"), 0);
    EXPECT_EQ(world->audio->Count("click"), 1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].CategoryType.has_value());
    // The callback writes into the local requests, while the world that holds the broker outlives
    // this body, so the subscription ends before the vector goes.
    received->Dispose();
}

// While the wallpapers tutorial runs, its overlay lies over the map and the current
// marker takes no press; once it has ended the marker starts the level again.
TEST_F(MapSceneTest, TheWallpapersTutorialsOverlayHoldsTheMapWhileItRuns) {
    Open(8);
    auto& wallpapersTutorial = world->game->Resolve<tutorial::ITutorialModel>()->WallpapersTutorial();
    auto& overlay = *View().GetNode().Find("wallpapersTutorialOverlay");
    EXPECT_FALSE(overlay.ActiveSelf());
    wallpapersTutorial.SetValue(tutorial::TutorialProgressType::InProgress);
    EXPECT_TRUE(overlay.ActiveSelf());

    // The same tap is played again after the tutorial, and Play returns 0 both times; only the
    // sound and the clouds tell the two apart.
    ASSERT_EQ(world->Play("0 tap MapLevelView_8/button"), 0);
    EXPECT_EQ(world->audio->Count("click"), 0);
    EXPECT_FALSE(world->Clouds().Visible());

    wallpapersTutorial.SetValue(tutorial::TutorialProgressType::Finished);
    EXPECT_FALSE(overlay.ActiveSelf());
    ASSERT_EQ(world->Play("0 tap MapLevelView_8/button"), 0);
    EXPECT_EQ(world->audio->Count("click"), 1);
    EXPECT_TRUE(world->Clouds().Visible());
}

}  // namespace
}  // namespace chapter_map
