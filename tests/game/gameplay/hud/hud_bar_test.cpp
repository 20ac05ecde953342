/*
 * Drives the gameplay top bar's controller through clicks and reactive values, then reads its view
 * and the lists its fakes record. The fixture binds services into a context and starts it. It then
 * resolves the coins counter factory and builds and initializes the controller on that context.
 * Scene changes advance only when a test calls Finish, so the state between two steps can be
 * checked. Balance changes reach the counter through the scheduler, which is why tests call Frame
 * before reading its text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/context.hpp"
#include "game/frame/resources/resources_service.hpp"
#include "game/gameplay/hud/hud_controller.hpp"
#include "game/gameplay/hud_coins/hud_coins_installer.hpp"
#include "game/gameplay/particles/particle_target_service.hpp"
#include "game/gameplay/tutorial/tutorial_model.hpp"
#include "game/services/settings/settings_model.hpp"
#include "hud_fakes.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/support/recording_audio_service.hpp"
#include "tests/support/stub_shop.hpp"
#include "tests/support/switchable_pause.hpp"

namespace {

using tutorial::TutorialProgressType;

// Hands the controller a read-only property, while the test flips the same property through the
// public field.
struct SettableAlbumNotice final : album::IAlbumNotice {
    const engine::rx::IReadOnlyReactiveProperty<bool>& RewardsWaiting() const override { return waiting; }
    engine::rx::ReactiveProperty<bool> waiting{false};
};

// The gameplay top bar over a real balance, tutorial state and coins factory.
class HudBarTest : public testing::Test {
protected:
    HudBarTest() {
        _context->BindInstance(_resources).As<resources::IResourcesService>();
        _context->BindInstance(_targets).As<particles::IParticleTargetService>();
        _context->BindInstance(std::make_shared<test_support::StubShop>())
            .As<shop::IShopModel>()
            .As<shop::IShopPackageModelPool>();
        // The broker and the audio recorder are plain members of the fixture. A shared_ptr with an
        // empty owner passes their address to the context and never deletes them.
        _context->BindInstance(std::shared_ptr<engine::rx::MessageBroker>(std::shared_ptr<void>(), &_broker)).AsSelf();
        _context->BindInstance(std::shared_ptr<audio::IAudioService>(std::shared_ptr<void>(), &_audio))
            .As<audio::IAudioService>();
        _context->Install(hud_coins::HudCoinsInstaller());
        _context->Start();
        _view = _viewRoot->GetComponent<hud::HudView>();
        // One fake fills both the scene loading and the transition role, so loads and fades land
        // in a single list in the order they were asked for.
        _controller = std::make_unique<hud::HudController>(
            *_view, _sceneChange, _sceneChange, _tutorial, _pause,
            *_context->Resolve<hud_coins::HudCoinsController::Factory>(), *_resources, _audio, _settings, _albumNotice,
            *_sceneScope);
        _controller->Initialize();
        Frame();
    }
    // Some tests dispose the scene scope themselves, so this can be its second disposal. The
    // scene's scope ends before the context, as its counter was made by a factory from that
    // context.
    ~HudBarTest() override {
        _sceneScope->Dispose();
        _context->End();
    }

    void Frame() {
        _time.BeginFrame(1.0 / 60);
        _scheduler.RunUpdate();
    }

    // Declared ahead of the fake, which keeps a reference to this list.
    std::vector<std::string> _steps;
    hud_test::FakeSceneChange _sceneChange{_steps};
    savegame::Savegame _savegame;
    lifetime::Disposer _gameScope;
    std::unique_ptr<lifetime::Disposer> _sceneScope = std::make_unique<lifetime::Disposer>();
    engine::loop::GameTime _time;
    engine::loop::FrameScheduler _scheduler{_time};
    std::shared_ptr<resources::ResourcesService> _resources =
        std::make_shared<resources::ResourcesService>(_savegame.Resources, _gameScope, _scheduler);
    std::shared_ptr<particles::ParticleTargetService> _targets = std::make_shared<particles::ParticleTargetService>();
    std::shared_ptr<engine::di::Context> _context = engine::di::Context::CreateRoot();
    tutorial::TutorialModel _tutorial{_savegame, _gameScope};
    test_support::SwitchablePause _pause{true};  // the game starts paused
    test_support::RecordingAudioService _audio;
    engine::rx::MessageBroker _broker;
    settings::SettingsModel _settings{_gameScope};
    SettableAlbumNotice _albumNotice;
    engine::tween::TweenManager _tweens;
    engine::assets::ArtKit _art;
    std::shared_ptr<engine::scene::Node> _viewRoot = hud::HudView::Create(_art, _tweens);
    hud::HudView* _view = nullptr;
    std::unique_ptr<hud::HudController> _controller;
};

TEST_F(HudBarTest, TheMapButtonCoversTheScreenPausesThenLoadsTheMap) {
    // The fixture starts paused. Without this line the check that play goes on under the clouds
    // would fail.
    _pause.Unpause();
    popups::testing::Click(_view->ButtonMap());
    EXPECT_EQ(_audio.Count("click"), 1);
    EXPECT_EQ(_steps, std::vector<std::string>{"clouds"});
    EXPECT_FALSE(_pause.Paused().Value()) << "play goes on under the clouds";
    // Finish empties the pending slot before it runs the clouds callback. That callback pauses and
    // asks for scene 3, and the load's own callback then takes the free slot without being wiped.
    _sceneChange.Finish();
    EXPECT_TRUE(_pause.Paused().Value()) << "paused before the map loads";
    EXPECT_EQ(_steps, (std::vector<std::string>{"clouds", "load 3"}));
    // Now the load's callback runs and fades in. The fake stores nothing for a fade in, so the
    // chain ends here.
    _sceneChange.Finish();
    EXPECT_EQ(_steps, (std::vector<std::string>{"clouds", "load 3", "fade in"}));
}

TEST_F(HudBarTest, TheSettingsButtonClicksAndAsksForTheSettingsPopup) {
    int asked = 0;
    _gameScope.Add(_settings.OpenSettingsCommand().Subscribe([&asked](engine::rx::Unit) { ++asked; }));
    popups::testing::Click(_view->SettingsButton());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(_audio.played, std::vector<std::string>{"click"});
    EXPECT_TRUE(_view->SettingsButton().GetNode().ActiveSelf());
}

TEST_F(HudBarTest, CloudsThatCoverAnEndedSceneLoadNothing) {
    popups::testing::Click(_view->ButtonMap());
    // The scope and the controller are gone while the fake still holds the clouds callback.
    // Running it must not reach the dead controller, so no "load 3" may follow "clouds".
    _sceneScope->Dispose();
    _controller.reset();
    _sceneChange.Finish();
    EXPECT_EQ(_steps, std::vector<std::string>{"clouds"});
}

TEST_F(HudBarTest, TutorialsLiftTheCounterAndTheMapButtonWithTheirArrows) {
    const auto& parts = _view->GetParts();
    EXPECT_FALSE(parts.hudCoinsCanvas.overrideSorting);
    EXPECT_FALSE(parts.mapButtonTutorialArrow.ActiveSelf());
    // Each tutorial lifts a different control: this one the coins counter, the wallpapers tutorial
    // the map button. Lifting shows as a canvas that overrides its sorting.
    _tutorial.OrganizeBoosterTutorial().SetValue(TutorialProgressType::Shop);
    EXPECT_TRUE(parts.hudCoinsCanvas.overrideSorting);
    EXPECT_TRUE(parts.hudCoinsTutorialArrow.ActiveSelf());
    _tutorial.WallpapersTutorial().SetValue(TutorialProgressType::InProgress);
    EXPECT_TRUE(parts.mapButtonCanvas.overrideSorting);
    EXPECT_TRUE(parts.mapButtonTutorialArrow.ActiveSelf());
    _tutorial.WallpapersTutorial().SetValue(TutorialProgressType::Finished);
    EXPECT_FALSE(parts.mapButtonCanvas.overrideSorting);
}

TEST_F(HudBarTest, TheWallpapersTutorialHoldsTheBoardWhileTheBarLeadsToTheMap) {
    _tutorial.WallpapersTutorial().SetValue(TutorialProgressType::InProgress);
    EXPECT_TRUE(_tutorial.OverlayTutorialInProgress().Value()) << "the map button presents it";
    // The tutorial's own progress stays at InProgress. Only the bar that presents it goes away,
    // and the overlay flag must fall with it.
    _sceneScope->Dispose();
    EXPECT_FALSE(_tutorial.OverlayTutorialInProgress().Value()) << "the bar is gone with its scene";
}

TEST_F(HudBarTest, TheMapDotShowsWhileTheAlbumHoldsARewardToCollect) {
    const auto& dot = _view->GetParts().mapNotification;
    EXPECT_FALSE(dot.ActiveSelf());
    _albumNotice.waiting.SetValue(true);
    EXPECT_TRUE(dot.ActiveSelf());
    _albumNotice.waiting.SetValue(false);
    EXPECT_FALSE(dot.ActiveSelf());
}

TEST_F(HudBarTest, CoinsStillFlyingWhenTheSceneEndsAreShownAtOnce) {
    // With true, the 40 coins are held back from the displayed balance, so the counter still reads
    // 0 after a frame. No particles are spawned here, so only the end of the scene can release
    // them.
    _resources->AddCoins(40, true);
    Frame();
    EXPECT_EQ(_view->CoinsView().Text().GetText(), "0");
    _sceneScope->Dispose();
    EXPECT_EQ(_resources->BufferedCoins().BufferedAmount(), 0u);
    // The buffer is empty as soon as the scope ends, but the displayed value is read after one
    // more scheduler update.
    Frame();
    EXPECT_EQ(_resources->BufferedCoins().Value(), 40u);
}

}  // namespace
