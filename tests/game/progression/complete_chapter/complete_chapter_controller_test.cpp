/*
 * Drives the chapter panel through the message broker, as gameplay would: a published event opens
 * it, a click on Next closes it, and the event's callback runs once the closing is over. The
 * fixture keeps the view in a root context and ties the controller to a child scene context, so a
 * test can end the scene and still reach the view. The animation moves only when Run steps the
 * animator by hand, and the current level property decides which chapter is shown.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/di/di.hpp"
#include "engine/rx/message_broker.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/scene/node.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/lifetime/disposer_installer.hpp"
#include "game/frame/views/view_bindings.hpp"
#include "game/gameplay/config/config_loader.hpp"
#include "game/progression/complete_chapter/complete_chapter_controller.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/support/recording_audio_service.hpp"
#include "tests/support/shared_art_kit.hpp"

namespace {

using complete_chapter::CompleteChapterController;
using complete_chapter::CompleteChapterEvent;
using complete_chapter::CompleteChapterView;

// The panel over the shipped chapters, in a scene context of its own.
class CompleteChapterControllerTest : public ::testing::Test {
protected:
    CompleteChapterControllerTest() {
        app->Install(lifetime::DisposerInstaller());
        app->BindInstance(test_support::SharedArtKit()).AsSelf();
        views::BindViewTemplate<CompleteChapterView>(*app, views);
        app->Start();
        scene = app->CreateChild();
        // The disposer comes from the scene and not from the root, so what the controller hooks up
        // goes away with scene->End().
        controller = std::make_shared<CompleteChapterController>(
            engine::di::Lazy<CompleteChapterView>(*scene), levels, currentLevel, *overlay, audio,
            *test_support::SharedArtKit(), broker, *scene->Resolve<lifetime::IDisposer>());
        controller->Initialize();
        scene->Start();
    }
    ~CompleteChapterControllerTest() override { app->End(); }

    CompleteChapterView& View() { return *app->Resolve<CompleteChapterView>(); }
    bool Shown() { return View().GetNode().ActiveSelf(); }
    void Run(float seconds) {
        // The first argument is scaled time and stays 0, so opening and closing have to run on
        // unscaled time to finish here.
        auto* animator = View().GetNode().GetComponent<engine::ui::Animator>();
        for (float t = 0; t < seconds; t += 1.0f / 60) animator->Update(0, 1.0f / 60);
    }
    void PressNext() { popups::testing::Click(View().NextButton()); }

    configs::LevelConfig levels =
        configs::ConfigLoader::LoadLevelConfig(std::string(FERNWICK_SOURCE_DIR) + "/content");
    // Level 7 closes chapter 1, so 8 is the first level of chapter 2: the property already holds
    // the level being entered when the event arrives.
    engine::rx::ReactiveProperty<int> currentLevel{8};
    std::shared_ptr<engine::scene::Node> views = engine::scene::Node::Create("Views");
    std::shared_ptr<controls::OverlayCameraView> overlay = controls::OverlayCameraView::Create(*views);
    test_support::RecordingAudioService audio;
    engine::rx::MessageBroker broker;
    std::shared_ptr<engine::di::Context> app = engine::di::Context::CreateRoot();
    std::shared_ptr<engine::di::Context> scene;
    std::shared_ptr<CompleteChapterController> controller;
};

TEST_F(CompleteChapterControllerTest, ThePanelShowsTheChapterThePlayerEnters) {
    broker.Publish(CompleteChapterEvent({}));
    EXPECT_TRUE(Shown());
    const auto* name = View().GetNode().Find("Content/nextChapterName")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(name->GetText(), levels.GetChapterSettings(2).ChapterName());
}

TEST_F(CompleteChapterControllerTest, AfterTheLastLevelTheLastChapterShowsAgain) {
    // No level follows this one, so the property stays on it and the chapter looked up is the one
    // just finished.
    const int last = levels.MaxLevel();
    currentLevel.SetValue(last);
    broker.Publish(CompleteChapterEvent({}));
    const auto* name = View().GetNode().Find("Content/nextChapterName")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(name->GetText(), levels.GetChapterSettings(configs::LevelConfig::LevelToChapter(last)).ChapterName());
}

TEST_F(CompleteChapterControllerTest, NextPressedTwiceClosesOnceAndCompletesOnceAfterTheClosing) {
    int completed = 0;
    broker.Publish(CompleteChapterEvent([&] { ++completed; }));
    Run(CompleteChapterView::KOpenTime);
    PressNext();
    PressNext();
    EXPECT_EQ(audio.played.size(), 1u) << "one click sound";
    Run(CompleteChapterView::KCloseTime / 2);
    EXPECT_EQ(completed, 0) << "the next level waits for the panel to close";
    EXPECT_TRUE(Shown());
    // With the half above this makes 1.5 closing times, so steps of 1/60 s cannot leave the
    // animation short.
    Run(CompleteChapterView::KCloseTime);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Shown());
    Run(CompleteChapterView::KCloseTime);
    EXPECT_EQ(completed, 1);
}

TEST_F(CompleteChapterControllerTest, ItListensOnlyWhileTheGameplaySceneLasts) {
    broker.Publish(CompleteChapterEvent({}));
    Run(CompleteChapterView::KOpenTime);
    PressNext();
    // The panel has to be closed before the scene ends; otherwise the last check would see the
    // first opening and not a reaction to the second event.
    Run(CompleteChapterView::KCloseTime + 0.1f);
    scene->End();
    broker.Publish(CompleteChapterEvent({}));
    EXPECT_FALSE(Shown());
}

}  // namespace
