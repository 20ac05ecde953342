#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "engine/loop/frame_loop.hpp"
#include "engine/platform/recording_link_opener.hpp"
#include "engine/scene/node.hpp"
#include "engine/time/fake_clock.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/pause/pause_service.hpp"
#include "game/frame/popups/popup_service.hpp"
#include "game/frame/views/view_bindings.hpp"
#include "game/gameplay/board/game_board_animation_service.hpp"
#include "game/progression/rate_us/rate_us_model.hpp"
#include "game/progression/rate_us/rate_us_panel_controllers.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/support/recording_audio_service.hpp"
#include "tests/support/recording_savegame_service.hpp"
#include "tests/support/silent_analytics.hpp"
#include "tests/support/test_links.hpp"

namespace rate_us {
namespace {

using engine::time::DateTime;
using popups::testing::Click;

configs::LevelConfig TwoChapters() {
    std::vector<configs::ChapterSettings> chapters;
    for (int chapter = 0; chapter < 2; ++chapter)
        chapters.emplace_back("", configs::ChapterAssets{},
                              std::vector<configs::LevelSettings>(7, configs::LevelSettings("", 3, 10, "", "")));
    return configs::LevelConfig(std::move(chapters));
}

struct NoPlatform final : engine::platform::IPlatformInfo {
    engine::platform::RuntimePlatform Platform() const override { return engine::platform::RuntimePlatform::Android; }
    bool IsDebugBuild() const override { return false; }
};

// The prompt over a real level model, pause switch, popup registry and panels, on
// hand-advanced unscaled time; the game runs when the test starts.
class RateUsTest : public ::testing::Test {
protected:
    RateUsTest() {
        context->BindInstance(std::shared_ptr<engine::assets::ArtKit>(std::shared_ptr<void>(), &Art())).AsSelf();
        views::BindViewTemplate<RateUsPanelView>(*context, views);
        views::BindViewTemplate<GiveFeedbackPanelView>(*context, views);
        pause.Initialize();
        disposer.Add(popups.PopupOpen().Subscribe([this](std::type_index type) { opened.push_back(type); }));
    }
    ~RateUsTest() override { disposer.Dispose(); }

    void Start(int level) {
        root->Progress.Level = level;
        root->Progress.HighestUnlockedLevel = level;
        game = std::make_unique<level::GameModel>(gameConfig, levelConfig, *root, pause, boardAnimations,
                                                  savegameService, analytics, disposer, loop.Scheduler());
        game->Initialize();
        model = std::make_unique<RateUsModel>(savegameService, *game, clock, disposer);
        model->Initialize();
        ratePanel = std::make_unique<RateUsPanelController>(Parts<RateUsPanelView>(), *model, appStore);
        ratePanel->Initialize();
        feedbackPanel = std::make_unique<GiveFeedbackPanelController>(Parts<GiveFeedbackPanelView>(), *model, email,
                                                                      linksConfig);
        feedbackPanel->Initialize();
        pause.Unpause();
    }

    template <class View>
    popups::PopupParts<View> Parts() {
        return {engine::di::Lazy<View>(*context), pause, audio, popups, disposer, tweens};
    }

    void Advance(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            tweens.Update(0, 0.05);
            if (!pause.Paused().Value()) ++framesRunning;
        }
    }

    static engine::assets::ArtKit& Art() {
        static engine::assets::ArtKit kit;
        return kit;
    }

    std::shared_ptr<engine::di::Context> context = engine::di::Context::CreateRoot();
    std::shared_ptr<engine::scene::Node> views = engine::scene::Node::Create("views");
    engine::loop::FrameLoop loop{{.fixedStep = true, .paced = false}};
    lifetime::Disposer disposer;
    pausing::PauseService pause{disposer, loop.Time()};
    popups::PopupService popups{disposer};
    engine::tween::TweenManager tweens;
    test_support::RecordingAudioService audio;
    configs::GameConfig gameConfig;
    configs::LevelConfig levelConfig = TwoChapters();
    std::shared_ptr<savegame::Savegame> root = std::make_shared<savegame::Savegame>();
    test_support::RecordingSavegameService savegameService{root};
    test_support::SilentAnalytics analytics;
    board::GameBoardAnimationService boardAnimations{disposer};
    engine::time::FakeClock clock{DateTime(2026, 5, 1, 9, 30, 0, engine::time::DateTimeKind::Utc)};
    engine::platform::RecordingLinkOpener opener;
    links::LinksConfig linksConfig = test_support::TestLinks();
    NoPlatform platform;
    links::AppStoreHelper appStore{linksConfig, platform, opener};
    links::EmailUtility email{opener};
    std::unique_ptr<level::GameModel> game;
    std::unique_ptr<RateUsModel> model;
    std::unique_ptr<RateUsPanelController> ratePanel;
    std::unique_ptr<GiveFeedbackPanelController> feedbackPanel;
    std::vector<std::type_index> opened;
    int framesRunning = 0;
};

TEST_F(RateUsTest, TheFirstStartOfLevelNineAsksOnceAndStampsTheTime) {
    Start(9);
    game->StartLevel().OnNext({});
    ASSERT_EQ(opened, std::vector<std::type_index>{typeid(RateUsPanelView)});
    EXPECT_EQ(root->RateUs.RateUsLastShown, clock.UtcNow());

    Advance(1);
    Click(*ratePanel->View().CloseButton());
    Advance(1);
    game->StartLevel().OnNext({});  // level nine replayed in the same run
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(RateUsTest, OtherLevelsAndAnEarlierStampNeverAsk) {
    for (int level : {8, 10, 14}) {
        opened.clear();
        Start(level);
        game->StartLevel().OnNext({});
        EXPECT_TRUE(opened.empty()) << level;
    }
    root->RateUs.RateUsLastShown = DateTime(2026, 1, 1, 0, 0, 0, engine::time::DateTimeKind::Utc);
    Start(9);
    game->StartLevel().OnNext({});
    EXPECT_TRUE(opened.empty());
}

TEST_F(RateUsTest, YesOpensTheStorePage) {
    Start(9);
    game->StartLevel().OnNext({});
    Advance(1);
    Click(ratePanel->View().YesButton());
    Advance(1);
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{"market://details?id=com.fernwick.game"});
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_FALSE(pause.Paused().Value());
}

TEST_F(RateUsTest, NoLeadsToTheFeedbackPanelWithTheGamePausedUntilTheLastPanelCloses) {
    Start(9);
    game->StartLevel().OnNext({});
    Advance(1);
    Click(ratePanel->View().NoButton());
    Advance(1.5);
    EXPECT_EQ(opened, (std::vector<std::type_index>{typeid(RateUsPanelView), typeid(GiveFeedbackPanelView)}));
    EXPECT_FALSE(ratePanel->View().Visible());
    EXPECT_TRUE(feedbackPanel->View().Visible());
    EXPECT_EQ(framesRunning, 0);

    Click(feedbackPanel->View().YesButton());
    Advance(1);
    EXPECT_FALSE(pause.Paused().Value());
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{
                                   "mailto:feedback@fernwick.example?subject=Feedback&body="
                                   "How%20do%20you%20like%20Fernwick%3F%20Send%20us%20your%20feedback%3F%0A"});
}

TEST_F(RateUsTest, NoOnTheFeedbackPanelEndsThePrompt) {
    Start(9);
    game->StartLevel().OnNext({});
    Advance(1);
    Click(ratePanel->View().NoButton());
    Advance(1.5);
    Click(feedbackPanel->View().NoButton());
    Advance(1);
    EXPECT_TRUE(opener.Opened().empty());
    EXPECT_FALSE(feedbackPanel->View().Visible());
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_FALSE(pause.Paused().Value());
}

}  // namespace
}  // namespace rate_us
