// The album screen over the album's real state, catalogue, duplicates and tier
// pages, with a chest the test watches: which tab it opens on, what each tab shows,
// and the wallpapers tutorial's steps.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/collection/album/album_item_model_installer.hpp"
#include "game/collection/album/album_panel_controller.hpp"
#include "game/collection/wallpapers/duplicates_exchange_model.hpp"
#include "game/frame/resources/resources_service.hpp"
#include "game/gameplay/config/config_loader.hpp"
#include "game/gameplay/hud_coins/hud_coins_installer.hpp"
#include "game/gameplay/particles/particle_target_service.hpp"
#include "game/gameplay/tutorial/tutorial_config.hpp"
#include "tests/game/collection/wallpapers/catalogue_fixture.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/game/gameplay/hud/hud_fakes.hpp"
#include "tests/support/named_wallpapers.hpp"
#include "tests/support/recording_audio_service.hpp"
#include "tests/support/stub_shop.hpp"

namespace {

using album::AlbumPanelController;
using album::AlbumTab;
using engine::di::Context;
using popups::testing::Click;
using tutorial::TutorialProgressType;

// A binding of an object the test owns.
template <class T>
std::shared_ptr<T> Lent(T& object) {
    // The deleter does nothing, so the context never destroys the object. In return the object has
    // to outlive every use the context makes of it.
    return std::shared_ptr<T>(&object, [](T*) {});
}

// Free while the wallpapers tutorial runs, whose first chest ends it, as the real chest.
class WatchedChest final : public wallpapers::IChestModel {
public:
    // Keeps a reference to the tutorial, so the chest can be built only after the catalogue has
    // created it.
    explicit WatchedChest(tutorial::ITutorialModel& tutorial) : _tutorial(tutorial) {}

    engine::rx::Observable<std::vector<wallpapers::ChestRewardData>> ChestOpened() const override {
        return _opened.AsObservable();
    }
    bool CanBuy() const override { return true; }
    // Worked out from the tutorial state at each call, so the price moves from 0 to 900 as soon as
    // the tutorial finishes, with nothing to refresh here.
    uint32_t Price() const override {
        return _tutorial.WallpapersTutorial().Value() == TutorialProgressType::InProgress ? 0 : 900;
    }
    void OpenChest() override {}
    void BuyChest() override {
        // Counts the call before the tutorial state changes, so anything that reacts to that
        // change already sees the purchase.
        ++bought;
        if (_tutorial.WallpapersTutorial().Value() == TutorialProgressType::InProgress)
            _tutorial.WallpapersTutorial().SetValue(TutorialProgressType::Finished);
    }

    int bought = 0;

private:
    tutorial::ITutorialModel& _tutorial;
    engine::rx::Subject<std::vector<wallpapers::ChestRewardData>> _opened;
};

class AlbumPanelTest : public testing::Test, protected wallpapers::testing::CatalogueFixture {
protected:
    // The album as it opens with the record and tutorial as the test left them.
    AlbumPanelController& Open() {
        // Creates the model, slots, tutorial, chapters and pool from the record. Whatever a test
        // wants the album to open with has to be in the record before Open().
        StartCatalogue();
        resources.emplace(savegame.Resources, disposer, scheduler);
        exchange.emplace(*model, *slots, savegameService, broker);
        // Needs the tutorial from StartCatalogue(), and must exist before the controller, which
        // receives *chest.
        chest.emplace(*tutorial);
        _context->BindInstance(Lent(*resources)).As<resources::IResourcesService>();
        _context->Bind<particles::ParticleTargetService>().As<particles::IParticleTargetService>();
        _context->BindInstance(std::make_shared<test_support::StubShop>())
            .As<shop::IShopModel>()
            .As<shop::IShopPackageModelPool>();
        // The test fixture's own objects are bound under the interfaces the installers' factories
        // ask for, so those factories and the test share one state.
        _context->BindInstance(Lent<audio::IAudioService>(audio)).As<audio::IAudioService>();
        _context->BindInstance(Lent(*model)).As<album::ICollectionModel>();
        _context->BindInstance(Lent(*slots)).As<persistence::ISlotsPersistence>();
        _context->BindInstance(Lent(broker)).AsSelf();
        _context->BindInstance(Lent<lifetime::IDisposer>(sceneScope)).As<lifetime::IDisposer>();
        _context->Install(hud_coins::HudCoinsInstaller());
        _context->Install(album::AlbumItemModelInstaller());
        // Bound by hand instead of through an installer, so the pages get this fixture's element
        // config, art and scene scope.
        _context->BindFactory<album::AlbumItemController::Factory>(
            [this](Context&, album::IAlbumItemModel& item, album::AlbumItemView& page) {
                return std::make_shared<album::AlbumItemController>(item, page, elements, art, sceneScope);
            });
        // All bindings are in place before the context starts; the controller's factories are
        // resolved from it further down.
        _context->Start();
        // Built before the controller, which is given a reference to it.
        containers.emplace(wallpaper_slots::WallpaperContainers::Services{
            *pool, *chapters, levels,
            wallpaper_slots::WallpaperItemController::Services{installs, pictures, audio, art, sceneScope}});
        // The scene change is passed twice, since the one fake fills two of the services. Its
        // steps therefore land in a single list in the order they happen.
        controller.emplace(*view,
                           AlbumPanelController::Services{levels,
                                                          elements,
                                                          *overlay,
                                                          sceneChange,
                                                          sceneChange,
                                                          audio,
                                                          tutorialTexts,
                                                          *tutorial,
                                                          *model,
                                                          *chest,
                                                          *exchange,
                                                          *chapters,
                                                          *containers,
                                                          *_context->Resolve<hud_coins::HudCoinsController::Factory>(),
                                                          *_context->Resolve<album::AlbumItemModel::Factory>(),
                                                          *_context->Resolve<album::AlbumItemController::Factory>(),
                                                          scheduler,
                                                          tweens,
                                                          sceneScope});
        controller->Initialize();
        return *controller;
    }
    // The scope is disposed before the context ends. Both happen in the destructor's body, so the
    // view, the model and the lent objects still exist while subscriptions are released.
    ~AlbumPanelTest() override {
        sceneScope.Dispose();
        _context->End();
    }

    // Advances the tweens alone, in steps of a sixtieth of a second. Work queued on the frame
    // scheduler does not run here; a test that needs it calls scheduler.RunUpdate() itself.
    void Run(float seconds) {
        for (float left = seconds; left > 0; left -= 1.0f / 60) tweens.Update(0, 1.0f / 60);
    }
    const album::AlbumPanelView::Parts& Panel() const { return view->GetParts(); }
    const album::WallpapersTabView& Wallpapers() const { return Panel().wallpapersTabView; }
    const album::WallpaperTutorialOverlayView& Overlay() const { return Wallpapers().TutorialOverlay(); }
    bool CollectionShown() const { return Panel().collectionTabView.GetNode().ActiveSelf(); }
    bool WallpapersShown() const { return Panel().wallpapersTabView.GetNode().ActiveSelf(); }
    std::string ChestLabel() const { return Wallpapers().GetParts().chestButtonLabel.GetText(); }
    std::string Speech() const { return Overlay().GetParts().speechBubbleText.GetText(); }

    // The real level and element content is loaded from the source tree, so the tests compare with
    // the counts and names in these configs rather than with fixed numbers.
    configs::LevelConfig levels =
        configs::ConfigLoader::LoadLevelConfig(std::filesystem::path(FERNWICK_SOURCE_DIR) / "content");
    configs::ElementsConfig elements =
        configs::ConfigLoader::LoadElementsConfig(std::filesystem::path(FERNWICK_SOURCE_DIR) / "content");
    std::optional<resources::ResourcesService> resources;
    std::optional<wallpapers::DuplicatesExchangeModel> exchange;
    std::optional<WatchedChest> chest;
    // The lambda is called on the spot, because the texts have to be filled in before the config
    // is constructed from them.
    tutorial::TutorialConfig tutorialTexts{[] {
        tutorial::TutorialTexts texts;
        texts.wallpaperTutorialInstall = "Install!";
        texts.wallpaperTutorialChest = "Chest!";
        return texts;
    }()};
    // Separate from the fixture's own disposer: it carries what belongs to the screen, so the
    // screen can end while the album's state lives on.
    lifetime::Disposer sceneScope;
    engine::assets::ArtKit art;
    engine::tween::TweenManager tweens;
    // Owns the whole view tree. `view` below is a plain pointer to a component in it, so this must
    // be declared first and kept as long as the view is used.
    std::shared_ptr<engine::scene::Node> root = album::AlbumPanelView::Create(art, tweens);
    album::AlbumPanelView* view = root->GetComponent<album::AlbumPanelView>();
    std::shared_ptr<engine::scene::Node> overlayParent = engine::scene::Node::Create("Overlay");
    std::shared_ptr<controls::OverlayCameraView> overlay = controls::OverlayCameraView::Create(*overlayParent);
    std::vector<std::string> steps;
    // Refers to `steps`, which therefore has to be declared before it.
    hud_test::FakeSceneChange sceneChange{steps};
    test_support::RecordingAudioService audio;
    test_support::NamedWallpapers pictures;
    test_support::CountedInstalls installs;
    std::optional<wallpaper_slots::WallpaperContainers> containers;
    std::optional<AlbumPanelController> controller;

private:
    // The last member, so it is destroyed before the objects lent to it, which it does not own.
    std::shared_ptr<Context> _context = Context::CreateRoot();
};

// One row: the highest discovered tier, the saved tutorial state and the tab asked for, then what
// must be visible. The two tabs exclude each other, so `collectionShown` false means the
// Wallpapers tab is shown.
struct TabCase {
    int tier;
    TutorialProgressType wallpapers;
    AlbumTab asked;
    bool collectionShown;
    bool collectionButton;
    bool wallpapersButton;
};

class AlbumTabsTest : public AlbumPanelTest, public testing::WithParamInterface<TabCase> {};

TEST_P(AlbumTabsTest, TheTabShownFollowsWhatIsUnlockedAndTheTutorial) {
    const auto& c = GetParam();
    // Both values go into the record before Open(), so the album starts in this state instead of
    // moving into it.
    savegame.Collection.HighestDiscoveredElementTier = c.tier;
    savegame.Tutorial.WallpapersTutorial = static_cast<int>(c.wallpapers);
    Open();
    // Asks for a tab after the album is open. The request may be overruled: with tier 1 and the
    // tutorial in progress, asking for Collection still shows Wallpapers.
    model->SwitchTab(c.asked);
    EXPECT_EQ(CollectionShown(), c.collectionShown);
    // Exactly one tab is visible in every case, so this is the opposite of the check before it.
    EXPECT_EQ(WallpapersShown(), !c.collectionShown);
    EXPECT_EQ(Panel().collectionTabButton.GetNode().ActiveSelf(), c.collectionButton);
    EXPECT_EQ(Panel().wallpapersTabButton.GetNode().ActiveSelf(), c.wallpapersButton);
}

// Rows three and four differ only in the tab asked for: with both tabs unlocked and the tutorial
// finished, the request is followed.
INSTANTIATE_TEST_SUITE_P(
    Unlocks, AlbumTabsTest,
    testing::Values(
        // No tier yet: always the Wallpapers tab, its button alone.
        TabCase{0, TutorialProgressType::Finished, AlbumTab::Collection, false, false, true},
        // The tutorial forces the Wallpapers tab.
        TabCase{1, TutorialProgressType::InProgress, AlbumTab::Collection, false, true, true},
        TabCase{1, TutorialProgressType::Finished, AlbumTab::Collection, true, true, true},
        TabCase{1, TutorialProgressType::Finished, AlbumTab::Wallpapers, false, true, true},
        // Wallpapers still locked: the Collection tab whatever is asked.
        TabCase{1, TutorialProgressType::Locked, AlbumTab::Wallpapers, true, true, false}));

TEST_F(AlbumPanelTest, EachTabIsBuiltOnceAVisitHowEverOftenItShows) {
    savegame.Collection.HighestDiscoveredElementTier = 2;
    savegame.Tutorial.WallpapersTutorial = static_cast<int>(TutorialProgressType::Finished);
    Open();
    // Shows both tabs twice. If a tab were filled on every visit, the counts below would come out
    // doubled.
    for (auto tab : {AlbumTab::Collection, AlbumTab::Wallpapers, AlbumTab::Collection, AlbumTab::Wallpapers})
        model->SwitchTab(tab);
    // Counted both in the view's list and among the nodes under the scroll content, so a page
    // added to one and not to the other is noticed.
    EXPECT_EQ(Panel().collectionTabView.Pages().size(), static_cast<size_t>(elements.TierCount()));
    EXPECT_EQ(Panel().collectionTabView.GetNode().Find("scrollRect/content")->Children().size(),
              static_cast<size_t>(elements.TierCount()))
        << "one page per tier";
    EXPECT_EQ(Wallpapers().GetParts().wallpaperChapterParent.Children().size(), levels.Chapters().size() + 1)
        << "the welcome wallpaper's container and one per chapter, once";
    // The label is compared with the buffered value, since that is the one the counter displays.
    // The scheduler update lets the change reach it first.
    resources->AddCoins(7, false);
    scheduler.RunUpdate();
    EXPECT_EQ(Wallpapers().HudCoins().Text().GetText(), std::to_string(resources->BufferedCoins().Value()))
        << "one counter, following";
}

TEST_F(AlbumPanelTest, TierPagesShowTheirStateAndPayOnce) {
    // With two tiers discovered and tier 2 claimed, the first three pages cover three states: tier
    // 1 can be claimed, tier 2 is claimed, tier 3 is locked.
    savegame.Collection.HighestDiscoveredElementTier = 2;
    savegame.Collection.ClaimedAlbumTiers = {2};
    savegame.Tutorial.WallpapersTutorial = static_cast<int>(TutorialProgressType::Finished);
    Open();
    model->SwitchTab(AlbumTab::Collection);
    // Pages are indexed from zero, so tier n is at n - 1.
    const auto& pages = Panel().collectionTabView.Pages();
    // An assertion that stops the test, because pages[2] is read below.
    ASSERT_GE(pages.size(), 3u);
    const auto& first = pages[0]->GetParts();
    EXPECT_TRUE(first.tutorialArrow.ActiveSelf()) << "tier 1 points at its claim";
    EXPECT_TRUE(first.claimButton.GetNode().ActiveSelf());
    EXPECT_EQ(first.name.GetText(), elements.GetTierSettings(1).Name());
    EXPECT_FALSE(pages[1]->GetParts().tutorialArrow.ActiveSelf());
    EXPECT_TRUE(pages[1]->GetParts().claimedText.ActiveSelf()) << "claimed: its text instead of the button";
    EXPECT_FALSE(pages[1]->GetParts().claimButton.GetNode().ActiveSelf());
    EXPECT_TRUE(pages[2]->GetParts().lockedGameObject.ActiveSelf()) << "not discovered yet";
    EXPECT_FALSE(pages[2]->GetParts().unlockedGameObject.ActiveSelf());

    Click(first.claimButton);
    // The record starts without coins, so the balance equals one reward exactly.
    EXPECT_EQ(resources->Coins().Value(), album::AlbumItemModel::KFirstTierCoins);
    EXPECT_TRUE(first.claimedText.ActiveSelf());
    // The click is sent to the same button again, and the unchanged balance shows that a claimed
    // tier does not pay twice.
    Click(first.claimButton);
    EXPECT_EQ(resources->Coins().Value(), album::AlbumItemModel::KFirstTierCoins) << "once";
}

TEST_F(AlbumPanelTest, TheDuplicatesBarFillsGlowsAndExchangesOnlyWhenFull) {
    savegame.Tutorial.WallpapersTutorial = static_cast<int>(TutorialProgressType::Finished);
    // Thirteen copies of one wallpaper. The first is the collected one, which leaves 12 duplicates
    // against the 10 an exchange costs.
    savegame.Collection.CollectedWallpapers = {{1, 0, 13}};
    Open();
    const auto& bar = Wallpapers().GetParts().exchangeDuplicatesView.GetParts();
    EXPECT_EQ(bar.progressText->GetText(), "12/10");
    // The text shows 12/10, but the fill stops at 1.
    EXPECT_FLOAT_EQ(bar.fillImage.FillAmount(), 1.0f);
    EXPECT_TRUE(bar.glowGameObject.ActiveSelf());
    EXPECT_EQ(bar.rewardAmount.GetText(), "x10");
    // Remembered so that the checks measure the gain and do not depend on how many spins a new
    // record has.
    const auto spins = slots->Spins().Value();
    Click(bar.button);
    EXPECT_EQ(slots->Spins().Value(), spins + 10);
    // The exchange takes 10 of the 12 duplicates and leaves the surplus of 2, which is below the
    // price, so the glow goes out.
    EXPECT_EQ(bar.progressText->GetText(), "2/10");
    EXPECT_FALSE(bar.glowGameObject.ActiveSelf());
    Click(bar.button);
    EXPECT_EQ(slots->Spins().Value(), spins + 10) << "2 of 10 exchange nothing";
}

TEST_F(AlbumPanelTest, TheTutorialGoesFromInstallingToTheChestAndItsFreeChestEndsIt) {
    savegame.Tutorial.WallpapersTutorial = static_cast<int>(TutorialProgressType::InProgress);
    Open();
    // The chest's price is 0 while the tutorial runs, and the label shows a word in place of the
    // number.
    EXPECT_EQ(ChestLabel(), "FREE");
    EXPECT_TRUE(tutorial->OverlayTutorialInProgress().Value()) << "the album presents the tutorial";
    EXPECT_TRUE(Overlay().GetNode().ActiveSelf());
    // The first step's text carries the hint to tap; the chest step further down is shown without
    // it.
    EXPECT_EQ(Speech(), "Install!" + std::string(album::WallpaperTutorial::KTapToContinue));
    EXPECT_FALSE(Panel().tutorialArrow.ActiveSelf());
    // Gives the opening animation time to end, so that the next tap counts.
    Run(1);

    auto& overlayButton = Overlay().GetParts().button;
    // Starts the change of text. The second tap comes 0.2 s later, while the bubble is still
    // turning, and must not pass for a tap on the chest step.
    Click(overlayButton);
    Run(0.2f);
    Click(overlayButton);
    EXPECT_EQ(chest->bought, 0) << "a tap while the bubble turns";
    // Together with the 0.2 s before, 0.7 s have passed since the first tap, enough for the bubble
    // to show its new text.
    Run(0.5f);
    EXPECT_EQ(Speech(), "Chest!");
    EXPECT_TRUE(Panel().tutorialArrow.ActiveSelf());
    // In the chest step a tap on the overlay buys the chest. The watched chest then finishes the
    // tutorial, and that change hides the overlay and the arrow.
    Click(overlayButton);
    EXPECT_EQ(chest->bought, 1);
    EXPECT_EQ(tutorial->WallpapersTutorial().Value(), TutorialProgressType::Finished);
    EXPECT_FALSE(Overlay().GetNode().ActiveSelf());
    EXPECT_FALSE(Panel().tutorialArrow.ActiveSelf());
    // The tutorial is over, so the same chest now costs 900 and the label is the coin sprite with
    // the price.
    EXPECT_EQ(ChestLabel(), "<sprite index=0>900");
}

TEST_F(AlbumPanelTest, TheWallpapersBadgeShowsAWaitingChapterRewardOnlyFromTheCollectionTab) {
    savegame.Collection.HighestDiscoveredElementTier = 1;
    savegame.Tutorial.WallpapersTutorial = static_cast<int>(TutorialProgressType::Finished);
    Open();
    // The level and the collected chapter together make chapter 1's reward claimable. The
    // assertion below confirms it, since otherwise the hidden badge would prove nothing.
    highestUnlockedLevel.SetValue(7);
    CollectChapter(1);
    ASSERT_TRUE(chapters->AnyRewardsClaimable().Value());
    // The album opens on the Wallpapers tab although a tier is discovered, and there the badge
    // stays dark despite the waiting reward.
    EXPECT_FALSE(Panel().wallpaperTabNotification.ActiveSelf()) << "on the Wallpapers tab";
    model->SwitchTab(AlbumTab::Collection);
    EXPECT_TRUE(Panel().wallpaperTabNotification.ActiveSelf());
    // Claimed while the Collection tab is still shown, so the badge has to follow the reward as
    // well as the tab.
    chapters->GetModel(1).ClaimReward();
    EXPECT_FALSE(Panel().wallpaperTabNotification.ActiveSelf());
}

TEST_F(AlbumPanelTest, AChapterThatBecomesClaimableIsScrolledToAFrameLater) {
    savegame.Tutorial.WallpapersTutorial = static_cast<int>(TutorialProgressType::Finished);
    Open();
    auto& scroll = Wallpapers().ScrollRect();
    ASSERT_GE(Wallpapers().ChapterContainers().size(), 2u);
    // Worked out before anything moves. Index 1 is the container of chapter 2, the chapter
    // collected below.
    const float target = scroll.ScrollPositionFor(*Wallpapers().ChapterContainers()[1], 0);
    // The list starts at 0, so a target of 0 would let the last check pass without any scrolling.
    ASSERT_GT(target, 0.0f);
    highestUnlockedLevel.SetValue(14);
    CollectChapter(2);
    // A full second of tweens without a scheduler update. A scroll begun at once would have moved
    // the list by now.
    Run(1);
    EXPECT_FLOAT_EQ(scroll.ScrollPosition(), 0.0f) << "not before the next frame";
    // Begins the next frame and runs the scheduler's queued work, which starts the scroll; the
    // tweens then need their own Run() to carry it to the target.
    time.BeginFrame(1.0 / 60);
    scheduler.RunUpdate();
    // A little longer than the scroll itself, so rounding in the frame steps cannot leave it
    // short.
    Run(AlbumPanelController::KScrollTime + 0.1f);
    EXPECT_FLOAT_EQ(scroll.ScrollPosition(), target);
}

TEST_F(AlbumPanelTest, BackCoversTheAlbumOnceAndReturnsToTheSceneBefore) {
    Open();
    Click(Panel().backButton);
    // Sent while the clouds are pending, so it must not begin a second scene change.
    Click(Panel().backButton);
    EXPECT_EQ(steps, std::vector<std::string>{"clouds"});
    sceneChange.Finish();
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(steps, (std::vector<std::string>{"clouds", "load previous"}));
    sceneChange.Finish();
    EXPECT_EQ(steps.back(), "fade in");
}

}  // namespace
