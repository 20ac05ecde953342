// The element-discovered popup over the album's real state and the shipped tiers:
// which element levels discover a tier, when the popup opens, and which presses it
// takes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "engine/rx/message_broker.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/animator.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/popups/popup_service.hpp"
#include "game/frame/scenes/scene_index.hpp"
#include "game/gameplay/config/config_loader.hpp"
#include "game/gameplay/element_discovered/element_discovered_popup_controller.hpp"
#include "tests/game/collection/album/album_fixture.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/game/gameplay/hud/hud_fakes.hpp"
#include "tests/support/recording_audio_service.hpp"
#include "tests/support/switchable_pause.hpp"

namespace {

using element_discovered::ElementDiscoveredPopupController;
using element_discovered::ElementDiscoveredPopupView;
using engine::rx::Unit;
using popups::testing::Click;

// Stands in for the board's animation service: it never reports a running animation, ignores
// registrations, and says the animations are finished exactly when a test pushes a value into
// `finished`.
class FakeBoardAnimations final : public board::IGameBoardAnimationService {
public:
    const engine::rx::IReadOnlyReactiveProperty<bool>& AnimationInProgress() const override { return _running; }
    void RegisterAnimation(tweens::AnimationDisposablePtr) override {}
    engine::rx::Observable<Unit> AnimationFinished() const override { return finished.AsObservable(); }

    engine::rx::Subject<Unit> finished;

private:
    engine::rx::ReactiveProperty<bool> _running{false};
};

// Drives the controller by hand: a level event goes in through the broker, the board's end of
// animation through the fake, and time through the view's animator. Nothing moves on between those
// calls.
class ElementDiscoveredPopupTest : public testing::Test {
protected:
    // The view context is started before the controller gets a lazy handle to it, and the open and
    // close counters subscribe before Initialize, so no popup event can be missed.
    ElementDiscoveredPopupTest() {
        _album.Start();
        _root->SetActive(false);  // as the view template leaves it
        _views->BindInstance(_view).AsSelf();
        _views->Start();
        _disposer.Add(_popups.PopupOpen().Subscribe([this](std::type_index) { ++opened; }));
        _disposer.Add(_popups.PopupClosed().Subscribe([this](std::type_index) { ++closed; }));
        // The one scene change fake fills two of the controller's services, so everything it is
        // asked to do lands in the single list `steps`, in order.
        _controller = std::make_unique<ElementDiscoveredPopupController>(
            popups::PopupParts<ElementDiscoveredPopupView>{engine::di::Lazy<ElementDiscoveredPopupView>(*_views),
                                                          _pause, _audio, _popups, *_sceneScope, _tweens},
            ElementDiscoveredPopupController::Services{_elements, *_album.model, _board, _sceneChange, _sceneChange,
                                                       *_overlay, _broker, _art});
        _controller->Initialize();
    }
    // Ends the scene scope first, so that what the controller registered there is let go while the
    // view and its context still exist.
    ~ElementDiscoveredPopupTest() override {
        _sceneScope->Dispose();
        _views->End();
    }

    // Publishes the event a merge would send. The tier is recorded during this call; the popup
    // waits for BoardSettles.
    void Discover(int level) { _broker.Publish(selection::ElementLevelUpdatedEvent{level}); }
    void BoardSettles() { _board.finished.OnNext({}); }
    // Runs the view's animator for `seconds`, as frames do.
    void Animate(float seconds) {
        // The step goes in as the second argument while the first stays 0, so the popup's
        // animations have to run without the first one, as they must while the popup pauses the
        // game.
        auto& animator = *_root->GetComponent<engine::ui::Animator>();
        for (float left = seconds; left > 0; left -= 1.0f / 60) animator.Update(0, 1.0f / 60);
    }
    // The extra 0.1 second carries the view past the end of its opening animation, after which it
    // takes presses.
    void OpenFully(int level) {
        Discover(level);
        BoardSettles();
        Animate(ElementDiscoveredPopupView::KOpenAnimationTime + 0.1f);
    }
    bool Shown() const { return _root->ActiveSelf(); }
    // The path must name an existing node with a Button, as both results are dereferenced
    // directly.
    engine::ui::Button& Button(const std::string& path) const {
        return *_root->Find(path)->GetComponent<engine::ui::Button>();
    }
    std::string ShownName() const { return _root->Find("Content/elementName")->GetComponent<engine::ui::Text>()->GetText(); }
    bool ArrowShown() const { return _root->Find("Content/albumButton/tutorialArrow")->ActiveSelf(); }
    int Tier() const { return _album.model->HighestDiscoveredTier().Value(); }

    int opened = 0;
    int closed = 0;
    // Declared ahead of _sceneChange, which is built with it; members are constructed in the order
    // of their declaration.
    std::vector<std::string> steps;

    album::testing::AlbumFixture _album;
    configs::ElementsConfig _elements = configs::ConfigLoader::LoadElementsConfig(
        std::filesystem::path(FERNWICK_SOURCE_DIR) / "content");
    engine::assets::ArtKit _art;
    engine::tween::TweenManager _tweens;
    std::shared_ptr<engine::scene::Node> _root = ElementDiscoveredPopupView::Create(_art);
    std::shared_ptr<ElementDiscoveredPopupView> _view = views::ViewOf<ElementDiscoveredPopupView>(*_root);
    std::shared_ptr<engine::di::Context> _views = engine::di::Context::CreateRoot();
    std::shared_ptr<engine::scene::Node> _overlayParent = engine::scene::Node::Create("Overlay");
    std::shared_ptr<controls::OverlayCameraView> _overlay = controls::OverlayCameraView::Create(*_overlayParent);
    lifetime::Disposer _disposer;
    std::unique_ptr<lifetime::Disposer> _sceneScope = std::make_unique<lifetime::Disposer>();
    popups::PopupService _popups{_disposer};
    test_support::SwitchablePause _pause{false};
    test_support::RecordingAudioService _audio;
    FakeBoardAnimations _board;
    hud_test::FakeSceneChange _sceneChange{steps};
    engine::rx::MessageBroker _broker;
    // Declared last and therefore destroyed first, while the services, the view and the broker it
    // was given are still alive.
    std::unique_ptr<ElementDiscoveredPopupController> _controller;
};

// The levels to discover are 5 and then 10. Level 10 comes twice in the table: at tier 0 it skips
// a step and does nothing, at tier 1 it is the next level and opens the popup.
TEST_F(ElementDiscoveredPopupTest, OnlyTheExactNextLevelDiscoversATierTheFirstWithTheArrow) {
    struct Case {
        int level;
        int tierAfter;
        bool opens;
        bool arrow;
    };
    // A new game: 5 discovers tier 1; a level above the next one (skipped in a merge)
    // or below it discovers nothing; then 10 discovers tier 2, without the arrow.
    const std::vector<Case> cases{{4, 0, false, false}, {10, 0, false, false}, {5, 1, true, true},
                                  {5, 1, false, false}, {15, 1, false, false}, {10, 2, true, false}};
    for (const auto& c : cases) {
        // `opened` counts over the whole test, so each case compares it with its own start.
        const int before = opened;
        Discover(c.level);
        EXPECT_EQ(Tier(), c.tierAfter) << "level " << c.level << " is recorded at once";
        EXPECT_FALSE(Shown()) << "level " << c.level << ": not before the board settles";
        BoardSettles();
        EXPECT_EQ(opened - before, c.opens ? 1 : 0) << "level " << c.level;
        if (!c.opens) continue;
        EXPECT_TRUE(Shown());
        EXPECT_EQ(ShownName(), _elements.GetTierSettings(c.tierAfter).Name());
        EXPECT_EQ(ArrowShown(), c.arrow) << "level " << c.level;
        // A second is enough to finish the opening, without which Continue would be ignored, and
        // below to finish the closing, so that the next case starts with a hidden popup.
        Animate(1);
        Click(Button("Content/continueButton"));
        Animate(1);
        EXPECT_FALSE(Shown());
    }
}

TEST_F(ElementDiscoveredPopupTest, ElementsPastTheLastTierDiscoverNothing) {
    // A new game starts at tier 0, so one update for each tier of the catalogue brings the album
    // to the last. The model still names a next level then, and it is the controller that must
    // refuse it.
    for (int tier = 1; tier <= _elements.TierCount(); ++tier) _album.model->UpdateHighestDiscoveredTier();
    const int next = _album.model->NextElementLevelToDiscover().Value();
    Discover(next);
    BoardSettles();
    EXPECT_EQ(Tier(), _elements.TierCount()) << "no tier beyond the catalogue";
    EXPECT_EQ(opened, 0);
}

TEST_F(ElementDiscoveredPopupTest, OnlyTheNewestOfTwoWaitingDiscoveriesIsShown) {
    Discover(5);
    Discover(10);
    // Recording 5 makes 10 the next level at once, so both count before the board settles. The
    // second settling shows that the first popup was replaced and not queued behind the other.
    BoardSettles();
    BoardSettles();
    EXPECT_EQ(Tier(), 2);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(ShownName(), _elements.GetTierSettings(2).Name());
}

TEST_F(ElementDiscoveredPopupTest, ItPausesWhileOpenAndTakesContinueOnlyBetweenItsAnimations) {
    Discover(5);
    BoardSettles();
    EXPECT_TRUE(_pause.Paused().Value());
    Click(Button("Content/continueButton"));
    Click(Button("Content/albumButton"));
    Animate(ElementDiscoveredPopupView::KOpenAnimationTime + 0.1f);
    EXPECT_TRUE(Shown()) << "presses during the opening do nothing";
    EXPECT_TRUE(steps.empty());

    // The first press starts the closing; the second and the album press arrive during it and must
    // neither close twice nor start a scene change.
    Click(Button("Content/continueButton"));
    Click(Button("Content/continueButton"));
    Click(Button("Content/albumButton"));
    Animate(ElementDiscoveredPopupView::KCloseAnimationTime + 0.1f);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(steps.empty()) << "the album press came during the closing";
    // The pause began as false, and closing brings back the state that opening found.
    EXPECT_FALSE(_pause.Paused().Value()) << "it found the game running";
    EXPECT_EQ(closed, 1);

    OpenFully(10);
    EXPECT_TRUE(Shown()) << "it opens again after a close";
    EXPECT_EQ(opened, 2);
}

TEST_F(ElementDiscoveredPopupTest, TheAlbumButtonOpensTheCollectionTabAndNothingIsPressedWhileTheCloudsCome) {
    OpenFully(5);
    Click(Button("Content/albumButton"));
    Click(Button("Content/albumButton"));
    Click(Button("Content/continueButton"));
    // The fake holds the cover until Finish is called, so the presses above all fall while the
    // clouds are coming.
    EXPECT_EQ(steps, std::vector<std::string>{"clouds"}) << "one cover, and Continue ignored under it";
    EXPECT_TRUE(Shown());
    EXPECT_EQ(_album.model->ActiveTab().Value(), album::AlbumTab::Wallpapers);
    // The tab changes only once the clouds cover the screen, so the player does not see it happen.
    // The load follows, and the fade in waits for the load to finish.
    _sceneChange.Finish();
    EXPECT_EQ(_album.model->ActiveTab().Value(), album::AlbumTab::Collection);
    EXPECT_EQ(steps, (std::vector<std::string>{"clouds", "load " + std::to_string(scenes::SceneIndex::COLLECTION)}));
    _sceneChange.Finish();
    EXPECT_EQ(steps.back(), "fade in");
}

TEST_F(ElementDiscoveredPopupTest, LeavingTheLevelDropsAWaitingPopupButKeepsTheTier) {
    Discover(5);
    // Ends the subscriptions made in the scene's scope before the board settles, so nothing is
    // left to open the popup. The tier was recorded by Discover already and stays.
    _sceneScope->Dispose();
    BoardSettles();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(Tier(), 1);
}

}  // namespace
