/*
 * Drives the quests from the saved records up to the popup, on a fake clock and seeded random
 * numbers. QuestsTest::Start builds one game context, pool last, from what root holds at that
 * moment, and End takes it down, so saved quests and tutorial state have to be set before Start.
 * Tests publish events on the shared broker or call the models, then read the quests' reactive
 * values and the saved records. QuestRowTest puts one row on slot 0, and QuestsPopupTest adds the
 * popup to that fixture. The last tests check description texts and the catalogue parser alone.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/di/di.hpp"
#include "engine/loop/frame_loop.hpp"
#include "engine/scene/camera.hpp"
#include "engine/time/fake_clock.hpp"
#include "engine/ui/text.hpp"
#include "game/frame/configs/config_error.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/persistence/slots_persistence.hpp"
#include "game/frame/popups/popup_service.hpp"
#include "game/frame/resources/resources_service.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/gameplay/board/game_board_animation_service.hpp"
#include "game/gameplay/boosters/booster_config.hpp"
#include "game/gameplay/boosters/booster_used_event.hpp"
#include "game/gameplay/core/elements_combined_event.hpp"
#include "game/gameplay/core/item_received_event.hpp"
#include "game/gameplay/tutorial/tutorial_model.hpp"
#include "game/progression/quests/quest_description.hpp"
#include "game/progression/quests/quest_element_controller.hpp"
#include "game/progression/quests/quests_pool_model.hpp"
#include "game/progression/quests/quests_popup_controller.hpp"
#include "game/progression/slots/slot_model.hpp"
#include "game/progression/slots/slots_config.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/game/progression/slots/slots_fixture.hpp"
#include "tests/support/answering_ads.hpp"
#include "tests/support/overlay_camera.hpp"
#include "tests/support/recording_audio_service.hpp"
#include "tests/support/recording_savegame_service.hpp"
#include "tests/support/silent_analytics.hpp"
#include "tests/support/stub_upgrade_model.hpp"
#include "tests/support/switchable_pause.hpp"

namespace quests {
namespace {

using engine::time::DateTime;
using engine::time::DateTimeKind;
using engine::time::TimeSpan;
using tutorial::TutorialProgressType;

// One entry of every type, ids 100 + type, target 10, two spins.
std::string Catalogue(const std::string& extra = "") {
    std::string quests;
    for (const auto type : KAllQuestTypes) {
        // In targetParam, 2 picks the Swap booster, and 4 is the shortest chain that counts for
        // ConnectXElementsYTimes, as the tests below show with Organize and with chains of 2, 3, 4
        // and 7.
        const int value = static_cast<int>(type);
        // Each generated entry ends with a comma, which the closing id 1 entry makes valid; extra
        // is spliced in between and has to bring its own trailing comma.
        quests += R"({"id": )" + std::to_string(100 + value) + R"(, "type": ")" + std::string(NameOf(type)) +
                  R"(", "icon": "icon/quests", "description": "{0} of {1}", "targetParam": )" +
                  std::to_string(type == QuestType::UseSpecificBooster ? 2 : 4) +
                  R"(, "targetAmount": 10, "spinRewardAmount": 2},)";
    }
    return R"({"unlockLevel": 6, "quests": [)" + quests + extra + R"({"id": 1, "type": "WatchAd", "icon": "",
        "description": "", "targetAmount": 1}]})";
}

configs::LevelConfig ThreeChapters() {
    std::vector<configs::ChapterSettings> chapters;
    for (int chapter = 0; chapter < 3; ++chapter)
        chapters.emplace_back("", configs::ChapterAssets{},
                              std::vector<configs::LevelSettings>(7, configs::LevelSettings("", 3, 10, "", "")));
    return configs::LevelConfig(std::move(chapters));
}

// The pool over a real level model, coins, spins, slot machine and tutorial state,
// with a fake clock and a seeded random source.
class QuestsTest : public ::testing::Test {
protected:
    QuestsTest() : slotsFixture(slots::testing::SlotsJson()) {}
    ~QuestsTest() override { End(); }

    QuestsPoolModel& Start(int level) {
        End();
        disposer = std::make_unique<lifetime::Disposer>();
        boardAnimations = std::make_unique<board::GameBoardAnimationService>(*disposer);
        // Both are written before the game model is made, as it starts from the saved progress.
        root->Progress.Level = level;
        root->Progress.HighestUnlockedLevel = level;
        // The slot machine fixture has a savegame of its own, so the tutorial state is handed over
        // to keep the two alike.
        slotsFixture.savegame.Tutorial = root->Tutorial;
        game = std::make_unique<level::GameModel>(gameConfig, levels, *root, pause, *boardAnimations, savegameService,
                                                  analytics, *disposer, loop.Scheduler());
        game->Initialize();
        resources = std::make_unique<resources::ResourcesService>(root->Resources, *disposer, loop.Scheduler());
        spins = std::make_unique<persistence::SlotsPersistence>(root->Slots, *disposer, loop.Scheduler());
        tutorialModel = std::make_unique<tutorial::TutorialModel>(*root, *disposer);
        // slotsFixture.Start() runs here, before the pool takes slotsFixture.model in the next
        // step, so these two constructions should not trade places.
        factory = std::make_unique<QuestModelFactory>(
            config, QuestSources{broker, *resources, upgrades, slotsFixture.Start(), *game, ads},
            QuestModel::Clocks{clock, loop.Scheduler(), lifecycle});
        pool = std::make_unique<QuestsPoolModel>(savegameService, *game, levels, config, *factory, *spins,
                                                 *tutorialModel, *slotsFixture.model, clock, *random, *disposer);
        pool->Initialize();
        return *pool;
    }
    // Ends the game context's scope and everything made in it.
    void End() {
        // Null on the first Start. Disposing comes first, while the objects made in the scope are
        // still alive; the resets then go against the order of creation, because the pool refers
        // to the factory and the spins, and the factory to the game and the resources.
        if (disposer) disposer->Dispose();
        pool.reset();
        factory.reset();
        tutorialModel.reset();
        spins.reset();
        resources.reset();
        game.reset();
        boardAnimations.reset();
    }
    // A set, so its size reaches 3 only if the three quests come from three different categories.
    std::set<QuestCategoryType> Categories() const {
        std::set<QuestCategoryType> categories;
        for (const auto& quest : pool->ActiveQuests()) categories.insert(ToCategory(quest->Type()));
        return categories;
    }
    // Skips the board: only the chain's length is filled in, and the quests take it during
    // Publish, so tests can read the progress on the next line.
    void Chain(int length) {
        selection::ChainConnectResult result;
        result.NumberOfInitialElements = length;
        broker.Publish(selection::ElementsCombinedEvent(result));
    }
    // The active quest of the type, made by hand in slot 0.
    QuestModelPtr Only(QuestType type) {
        // MinValue as the claim time means never claimed, so the quest is not cooling down. Level
        // 6 is the unlock level; the pool fills the other slots by drawing, but the saved quest
        // keeps index 0.
        root->_quests.ActiveQuests = {{100 + static_cast<int>(type), 0, engine::time::DateTimeOffset::MinValue()}};
        Start(6);
        return pool->ActiveQuests()[0];
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.Step();
    }

    QuestsConfig config = QuestsConfig::Parse(Catalogue());
    configs::LevelConfig levels = ThreeChapters();
    configs::GameConfig gameConfig;
    std::shared_ptr<savegame::Savegame> root = std::make_shared<savegame::Savegame>();
    // Shares the savegame with root, so what the models write can be read back from root; root has
    // to be declared before it.
    test_support::RecordingSavegameService savegameService{root};
    engine::loop::FrameLoop loop{{.fixedStep = true, .paced = false}};
    engine::time::FakeClock clock{DateTime(2026, 6, 1, 10, 0, 0, DateTimeKind::Utc)};
    engine::platform::AppLifecycle lifecycle;
    // The pool is handed a reference to it, so a test may replace it only while no pool exists.
    std::unique_ptr<engine::platform::Random> random = std::make_unique<engine::platform::Random>(11);
    engine::rx::MessageBroker broker;
    test_support::SwitchablePause pause{true};
    test_support::SilentAnalytics analytics;
    test_support::StubUpgradeModel upgrades;
    test_support::AnsweringAds ads;
    std::unique_ptr<lifetime::Disposer> disposer;
    std::unique_ptr<board::GameBoardAnimationService> boardAnimations;
    slots::testing::SlotsFixture slotsFixture;
    std::unique_ptr<level::GameModel> game;
    std::unique_ptr<resources::ResourcesService> resources;
    std::unique_ptr<persistence::SlotsPersistence> spins;
    std::unique_ptr<tutorial::TutorialModel> tutorialModel;
    std::unique_ptr<QuestModelFactory> factory;
    std::unique_ptr<QuestsPoolModel> pool;
};

TEST_F(QuestsTest, BelowTheUnlockLevelThereAreNoQuestsAndReachingItDrawsThreeOfThreeCategories) {
    auto& quests = Start(5);
    EXPECT_EQ(quests.ActiveQuests().Count(), 0);
    EXPECT_FALSE(quests.Unlocked().Value());
    EXPECT_FALSE(quests.AnyQuestsClaimable().Value());
    // Moves from 5 to 6 in the running game, which shows that the pool follows the level and does
    // not just read it at the start.
    game->SwitchToNextLevel();
    ASSERT_EQ(quests.ActiveQuests().Count(), 3);
    EXPECT_EQ(Categories().size(), 3u);
    EXPECT_EQ(tutorialModel->QuestsTutorial().Value(), TutorialProgressType::InProgress);
    for (const auto& record : root->_quests.ActiveQuests) {
        EXPECT_EQ(record.Progress, 0);
        EXPECT_EQ(record.ClaimedDateTime, engine::time::DateTimeOffset::MinValue());
    }
    for (const auto& quest : quests.ActiveQuests()) EXPECT_FALSE(quest->Locked().Value());
}

TEST_F(QuestsTest, DrawsLeaveOutWhatCannotBeCompletedNow) {
    // Slot machine and Combine tutorials not finished, wallpapers locked, no booster or chest on the reels.
    for (int run = 0; run < 30; ++run) {
        // Without clearing, the quests of the last pass would be restored and nothing new drawn.
        // The pass number is the seed, so the same 30 draws come up whenever the test runs.
        root->_quests.ActiveQuests.clear();
        random = std::make_unique<engine::platform::Random>(static_cast<uint64_t>(run));
        Start(6);
        for (const auto& quest : pool->ActiveQuests()) {
            const auto type = quest->Type();
            EXPECT_NE(type, QuestType::OpenChest);
            EXPECT_NE(type, QuestType::WinChest);
            EXPECT_NE(type, QuestType::BuyChest);
            EXPECT_NE(type, QuestType::UseSpecificBooster);
            EXPECT_NE(type, QuestType::WinBooster);
        }
        // The pool has to be gone before the next pass replaces the random source.
        End();
    }
    // At the last level a level quest could never be finished.
    for (int run = 0; run < 30; ++run) {
        root->_quests.ActiveQuests.clear();
        random = std::make_unique<engine::platform::Random>(static_cast<uint64_t>(run));
        Start(levels.MaxLevel());
        for (const auto& quest : pool->ActiveQuests()) EXPECT_NE(quest->Type(), QuestType::CompleteLevel);
        End();
    }
}

TEST_F(QuestsTest, EachKindAdvancesFromItsOwnMessagesAndStopsAtItsTarget) {
    auto connectLong = Only(QuestType::ConnectXElementsYTimes);
    // targetParam is 4, so the chains of 4 and 7 count and those of 2 and 3 do not; a longer chain
    // still counts once.
    Chain(2);
    Chain(3);
    Chain(4);
    Chain(7);
    EXPECT_EQ(connectLong->Progress().Value(), 2);
    End();

    // Id 101 counts elements, not chains: saved at 8, a chain of 6 would make 14 and stops at 10.
    root->_quests.ActiveQuests = {{101, 8, engine::time::DateTimeOffset::MinValue()}};
    Start(6);
    const auto connectAll = pool->ActiveQuests()[0];
    Chain(6);
    EXPECT_EQ(connectAll->Progress().Value(), 10) << "clamped to the target";
    EXPECT_TRUE(connectAll->Claimable().Value());
    EXPECT_TRUE(pool->AnyQuestsClaimable().Value());
    End();

    auto coins = Only(QuestType::GetXCoins);
    resources->AddCoins(3, false);
    resources->SubtractCoins(2);
    resources->AddCoins(4, false);
    EXPECT_EQ(coins->Progress().Value(), 7) << "rises count, spending does not";
    End();

    auto specific = Only(QuestType::UseSpecificBooster);
    broker.Publish(boosters::BoosterUsedEvent(boosters::BoosterType::Organize));
    broker.Publish(boosters::BoosterUsedEvent(boosters::BoosterType::Swap));
    EXPECT_EQ(specific->Progress().Value(), 1);
    End();

    auto chest = Only(QuestType::BuyChest);
    // A chest from the slot machine has the wrong source for this quest; only the bought one
    // counts.
    broker.Publish(rewards::ItemReceivedEvent::Chest(rewards::ItemSource::Slots, 1));
    broker.Publish(rewards::ItemReceivedEvent::Chest(rewards::ItemSource::PurchaseWithCoins, 1));
    EXPECT_EQ(chest->Progress().Value(), 1);
    End();

    auto level = Only(QuestType::CompleteLevel);
    game->SwitchToNextLevel();
    EXPECT_EQ(level->Progress().Value(), 1);
}

TEST_F(QuestsTest, AClaimPaysThroughTheBufferAndTheReplacementCoolsDownForTwoHours) {
    auto quest = Only(QuestType::ConnectElementsXTimes);
    for (int i = 0; i < 10; ++i) Chain(3);
    const uint32_t before = spins->Spins().Value();
    // The 2 multiplies the reward: 2 spins times 2 gives the 4 checked below. The result is the
    // quest that took over the slot, or null when nothing was claimed.
    const auto replacement = pool->ClaimQuest(quest, 2);
    ASSERT_TRUE(replacement);
    EXPECT_EQ(spins->Spins().Value(), before + 4);
    EXPECT_EQ(spins->BufferedSpins().BufferedAmount(), 4u);
    EXPECT_NE(ToCategory(replacement->Type()), QuestCategoryType::Connect);
    EXPECT_TRUE(replacement->Locked().Value());
    EXPECT_EQ(replacement->Progress().Value(), 0);
    EXPECT_EQ(replacement->RemainingTime().Value(), TimeSpan::FromHours(2));
    EXPECT_EQ(pool->ClaimQuest(quest, 1), nullptr) << "a quest no longer active is not paid again";
    EXPECT_EQ(spins->Spins().Value(), before + 4);

    // Progress during the cool-down is dropped; at exactly two hours it still runs.
    Chain(3);
    EXPECT_EQ(replacement->Progress().Value(), 0);
    // The clock is moved first and the loop stepped after it, so that the cool-down can notice the
    // new time. The elapsed time has to exceed two hours: 2:00:00 stays locked, 2:00:01 opens.
    clock.Advance(TimeSpan::FromHours(2));
    Frames(70);
    EXPECT_TRUE(replacement->Locked().Value());
    clock.Advance(TimeSpan::FromSeconds(1));
    Frames(70);
    EXPECT_FALSE(replacement->Locked().Value());
}

TEST_F(QuestsTest, AClockSetBackNeverLengthensTheCoolDown) {
    // Claimed 30 days ahead of the clock, as after setting the clock back; a plain difference
    // would leave 30 days and 2 hours to wait.
    root->_quests.ActiveQuests = {{101, 0, engine::time::DateTimeOffset(clock.UtcNow() + TimeSpan::FromDays(30), TimeSpan::Zero())}};
    Start(6);
    const auto& quest = pool->ActiveQuests()[0];
    EXPECT_TRUE(quest->Locked().Value());
    EXPECT_LE(quest->RemainingTime().Value(), TimeSpan::FromHours(2));
}

TEST_F(QuestsTest, AReturnAfterTheCoolDownFindsTheSlotOpen) {
    root->_quests.ActiveQuests = {{101, 0, engine::time::DateTimeOffset(clock.UtcNow(), TimeSpan::Zero())}};
    Start(6);
    const auto& quest = pool->ActiveQuests()[0];
    ASSERT_TRUE(quest->Locked().Value());
    lifecycle.SetPaused(true);
    clock.Advance(TimeSpan::FromHours(3));
    // Coming back from the pause has to check the clock by itself: no frame is stepped before the
    // lock is read.
    lifecycle.SetPaused(false);
    EXPECT_FALSE(quest->Locked().Value());
}

TEST_F(QuestsTest, SavedQuestsAreRestoredAndUnknownOrSurplusOnesDroppedAndToppedUp) {
    // Id 9999 is not in the catalogue, so its record is dropped and 103 moves up from index 2 to
    // 1. Four records are more than the three slots; which quest ends up third is not pinned down
    // here.
    root->_quests.ActiveQuests = {{101, 4, engine::time::DateTimeOffset::MinValue()},
                                  {9999, 1, engine::time::DateTimeOffset::MinValue()},
                                  {103, 2, engine::time::DateTimeOffset::MinValue()},
                                  {104, 2, engine::time::DateTimeOffset::MinValue()}};
    Start(6);
    ASSERT_EQ(pool->ActiveQuests().Count(), 3);
    EXPECT_EQ(pool->ActiveQuests()[0]->Id(), 101);
    EXPECT_EQ(pool->ActiveQuests()[0]->Progress().Value(), 4);
    EXPECT_EQ(pool->ActiveQuests()[1]->Id(), 103);
    EXPECT_EQ(root->_quests.ActiveQuests.size(), 3u);
}

// The announcement of a claim stays open until the test closes it.
struct HeldAnnouncements final : rewards::IReceivedItemPresenter {
    engine::rx::Observable<engine::rx::Unit> AnnouncementClosed() const override { return closed.AsObservable(); }
    // An OnNext on it plays the closing of the announcement, so a test can look at the row while
    // it is still waiting.
    engine::rx::Subject<engine::rx::Unit> closed;
};

class QuestRowTest : public QuestsTest {
protected:
    QuestModelPtr Row(QuestType type) {
        // Only() restarts the context, so it has to come before the controller takes *pool and
        // *disposer.
        auto quest = Only(type);
        view = &QuestElementView::Create(*rowRoot, Art(), 0, {});
        row = std::make_unique<QuestElementController>(
            0, *view,
            QuestRowServices{*pool, config, boosterConfig, ads, savegameService, announcements, broker, tweens, Art()},
            *disposer);
        // Tied to the disposer, so End() stops the recording and a further Row() does not note
        // each amount twice.
        disposer->Add(broker.Receive<rewards::ItemReceivedEvent>().Subscribe(
            [this](const rewards::ItemReceivedEvent& event) { announced.push_back(event.Amount); }));
        return quest;
    }
    void Complete() {
        // Ten chains for a target of 10, which suits a quest that counts chains, as
        // ConnectElementsXTimes does.
        for (int i = 0; i < 10; ++i) Chain(3);
    }
    static engine::assets::ArtKit& Art() {
        static engine::assets::ArtKit kit;
        return kit;
    }

    // The catalogue names the Swap booster in its own words.
    boosters::BoosterConfig boosterConfig{{{boosters::BoosterType::Organize, 300, "Organize", "", 10, ""},
                                           {boosters::BoosterType::Evolve, 400, "Evolve", "", 3, ""},
                                           {boosters::BoosterType::Swap, 250, "Trade", "", 5, ""},
                                           {boosters::BoosterType::Combine, 500, "Combine", "", 7, ""}}};
    std::shared_ptr<engine::scene::Node> rowRoot = views::CreateCanvasRoot("rows", 0);
    QuestElementView* view = nullptr;
    HeldAnnouncements announcements;
    engine::tween::TweenManager tweens;
    std::unique_ptr<QuestElementController> row;
    std::vector<uint32_t> announced;
};

// The game context's quests popup over the pool and the tutorial state.
class QuestsPopupTest : public QuestRowTest {
protected:
    // The popup and the services it uses are members of this class and would be gone before the
    // base destructor ran, so the scope has to end here; the base's own End() then finds the
    // pointers empty.
    ~QuestsPopupTest() override { End(); }

    void StartPopup(int level) {
        Start(level);
        popup = std::make_unique<QuestsPopupController>(
            popups::PopupParts<QuestsPopupView>{engine::di::Lazy<QuestsPopupView>(*context), pause, audio, popupService,
                                                *disposer, tweens},
            overlay, *tutorialModel,
            QuestRowServices{*pool, config, boosterConfig, ads, savegameService, announcements, broker, tweens, Art()});
        popup->Initialize();
    }

    // The lambda captures this and fills popupRoot, which is declared later, so the view must not
    // be resolved before the fixture is constructed; the controller gets it through Lazy.
    std::shared_ptr<engine::di::Context> context = [this] {
        auto made = engine::di::Context::CreateRoot();
        made->Bind<QuestsPopupView>([this](engine::di::Context&) {
                popupRoot = QuestsPopupView::Create(Art());
                popupRoot->SetActive(false);
                return views::ViewOf<QuestsPopupView>(*popupRoot);
            })
            .AsSelf();
        made->Start();
        return made;
    }();
    std::shared_ptr<engine::scene::Node> popupRoot;
    test_support::OverlayCamera overlayCamera;
    controls::OverlayCameraView& overlay = overlayCamera.view;
    test_support::RecordingAudioService audio;
    lifetime::Disposer popupScope;
    popups::PopupService popupService{popupScope};
    std::unique_ptr<QuestsPopupController> popup;
};

TEST_F(QuestsPopupTest, TheQuestsTutorialHoldsTheBoardUntilThePopupFirstOpens) {
    // Set before StartPopup, because the tutorial model is built from root there.
    root->Tutorial.ConnectTutorial = 0;
    StartPopup(6);
    ASSERT_EQ(tutorialModel->QuestsTutorial().Value(), TutorialProgressType::InProgress);
    EXPECT_TRUE(tutorialModel->OverlayTutorialInProgress().Value()) << "the popup presents the tutorial";
    EXPECT_TRUE(tutorialModel->AnyTutorialActive().Value());
    pool->OpenPopupCommand().OnNext({});
    EXPECT_EQ(tutorialModel->QuestsTutorial().Value(), TutorialProgressType::Finished);
    EXPECT_FALSE(tutorialModel->OverlayTutorialInProgress().Value()) << "the board is free again";
    EXPECT_FALSE(tutorialModel->AnyTutorialActive().Value());
}

TEST_F(QuestRowTest, AClaimPaysOnceAndTheRowTakesNoSecondPressUntilTheReplacementShows) {
    const auto quest = Row(QuestType::ConnectElementsXTimes);
    EXPECT_FALSE(view->ClaimButton().interactable);
    Complete();
    EXPECT_TRUE(view->ClaimButton().interactable);
    const int saves = savegameService.SaveCount();
    popups::testing::Click(view->ClaimButton());
    // The second press has to be ignored: one event of 2 spins and one more save, not two.
    popups::testing::Click(view->ClaimButton());
    EXPECT_EQ(announced, std::vector<uint32_t>{2});
    EXPECT_EQ(savegameService.SaveCount(), saves + 1);
    // The pool swaps the quest at the claim itself, while the row still waits for the announcement
    // to close.
    EXPECT_EQ(pool->ActiveQuests()[0]->Progress().Value(), 0) << "the replacement is in the slot";

    announcements.closed.OnNext({});
    // 30 updates of 0.05 add up to 1.5, enough for the row to slide out and back.
    for (int i = 0; i < 30; ++i) tweens.Update(0, 0.05);
    EXPECT_FLOAT_EQ(view->Transform().anchoredPosition.x, 0) << "slid out and back in";
}

TEST_F(QuestRowTest, TheDoubleClaimPaysTwiceOnlyForAFinishedAd) {
    // A finished ad pays 2 * 2 = 4 in a single event; a failed or dismissed one gives no event at
    // all, not one of 0.
    for (const auto& [result, paid] : {std::pair{ads::VideoResult::Failed, 0u}, std::pair{ads::VideoResult::Dismissed, 0u},
                                      std::pair{ads::VideoResult::Finished, 4u}}) {
        announced.clear();
        Row(QuestType::ConnectElementsXTimes);
        Complete();
        ASSERT_TRUE(view->ClaimDoubleButton().interactable);
        popups::testing::Click(view->ClaimDoubleButton());
        popups::testing::Click(view->ClaimDoubleButton());  // ignored while the ad is pending
        EXPECT_EQ(ads.placements.size(), 1u);
        ads.Answer(result);
        EXPECT_EQ(announced, paid ? std::vector<uint32_t>{paid} : std::vector<uint32_t>{}) << static_cast<int>(result);
        ads.placements.clear();
        // The controller refers to the pool, so it goes before End() takes the pool down.
        row.reset();
        End();
    }
    ads.ready.SetValue(false);
    Row(QuestType::ConnectElementsXTimes);
    Complete();
    EXPECT_FALSE(view->ClaimDoubleButton().interactable) << "no ad ready, no double claim";
}

TEST_F(QuestRowTest, ASpecificBoosterQuestNamesItsBoosterAsTheCatalogueDoes) {
    Row(QuestType::UseSpecificBooster);
    // The booster's name fills {0}, while {1} gets no value and stays in the text. "Trade" and not
    // "Swap" proves that the name comes from boosterConfig.
    EXPECT_EQ(view->GetNode().Find("description")->GetComponent<engine::ui::Text>()->GetText(), "Trade of {1}");
}

TEST(QuestDescriptionTest, FillsItsValuesAndLeavesStrayBracesAlone) {
    // A number in braces is an index into the values: {1} takes "3" in the first case. An index
    // past the end, a name or an unclosed brace stays as written.
    const std::tuple<std::string, std::vector<std::string>, std::string> cases[] = {
        {"Make {1} chains of {0}", {"4", "3"}, "Make 3 chains of 4"},
        {"Collect {0} coins", {"300"}, "Collect 300 coins"},
        {"{", {"1"}, "{"},
        {"{0", {"1"}, "{0"},
        {"{2} and {x} and }", {"1"}, "{2} and {x} and }"},
        {"Plain text", {}, "Plain text"},
    };
    for (const auto& [text, values, expected] : cases) EXPECT_EQ(FormatDescription(text, values), expected) << text;
}

TEST(QuestsConfigTest, RefusesACatalogueMissingATypeOrRepeatingAnId) {
    EXPECT_THROW(QuestsConfig::Parse(R"({"quests": [{"id": 1, "type": "WatchAd", "icon": "", "description": "",
        "targetAmount": 1}]})"),
                 configs::ConfigError);
    // Id 100 is already taken by a generated entry, and the extra one carries the comma
    // Catalogue() asks for.
    EXPECT_THROW(QuestsConfig::Parse(Catalogue(R"({"id": 100, "type": "WatchAd", "icon": "", "description": "",
        "targetAmount": 1},)")),
                 configs::ConfigError);
    // 14 is not a quest type; the lookup throws for it and falls back to no category.
    EXPECT_THROW(ToCategory(static_cast<QuestType>(14)), std::out_of_range);
}

}  // namespace
}  // namespace quests
