/*
 * Runs the audio installers end to end with a recording backend in place of a sound device. An
 * application context holds the shared services and the player; a child game context adds the
 * chapter source and the audio service. Signals enter through the fake chapter source, pass
 * through both contexts during hand-driven frames, and come out as Start events that the test
 * reads from the backend. Each context must have its bindings before it starts, and the child ends
 * before its parent.
 */
#include "game/frame/audio/audio_installer.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/asset_loader.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/recording_audio_backend.hpp"
#include "engine/di/borrowed.hpp"
#include "engine/di/di.hpp"
#include "engine/loop/frame_loop.hpp"
#include "engine/platform/player_prefs.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"
#include "game/frame/audio/audio_player_installer.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/audio/i_chapter_music_source.hpp"
#include "game/frame/audio/music_assets.hpp"
#include "game/frame/lifetime/disposer.hpp"

using engine::audio::AudioEvent;
using engine::audio::MixerGroup;
using engine::di::Context;

namespace {

// Lets the test raise a level start by hand, while the clips still come from MusicAssets by
// chapter number. The chapter stays at 1 unless a test sets it.
class ContentChapterMusic final : public audio::IChapterMusicSource {
public:
    engine::rx::Observable<engine::rx::Unit> StartLevel() const override { return startLevel.AsObservable(); }
    engine::rx::Observable<int> CurrentChapter() const override { return chapter.AsObservable(); }
    audio::AudioClipReference MusicClip(int chapterNumber) const override {
        return audio::MusicAssets::Chapter(chapterNumber);
    }

    engine::rx::Subject<engine::rx::Unit> startLevel;
    engine::rx::ReactiveProperty<int> chapter{1};
};

TEST(AudioInstallerTest, TheContextsPlayTheThemeThenTheChapterPieceThroughTheBackend) {
    engine::loop::FrameLoop loop{{.fixedStep = true, .paced = false}};
    auto backend = std::make_shared<engine::audio::RecordingAudioBackend>();
    auto loader = std::make_shared<engine::assets::AssetLoader>();
    auto chapterMusic = std::make_shared<ContentChapterMusic>();
    const auto folder = std::filesystem::path(::testing::TempDir()) / "fernwick_audio_installer_test";
    // Cleared at the start as well as at the end, because a failed ASSERT returns early and would
    // leave old preferences for the next run.
    std::filesystem::remove_all(folder);

    auto app = Context::CreateRoot();
    app->BindInstance(engine::di::Borrowed(loop.Scheduler())).AsSelf();
    app->BindInstance(loader).AsSelf();
    app->Bind<engine::platform::PlayerPrefs>(
           [folder](Context&) { return std::make_shared<engine::platform::PlayerPrefs>(folder); })
        .As<engine::platform::IPlayerPrefs>();
    app->BindInstance(std::make_shared<engine::audio::AudioMixer>(*backend)).AsSelf();
    audio::AudioPlayerInstaller(std::filesystem::path(FERNWICK_SOURCE_DIR) / "content" / "audio.json")
        .InstallBindings(*app);
    app->Start();

    auto game = app->CreateChild();
    game->Bind<lifetime::Disposer>().As<lifetime::IDisposer>();
    game->BindInstance(chapterMusic).As<audio::IChapterMusicSource>();
    audio::AudioInstaller().InstallBindings(*game);
    game->Start();

    // One frame by hand: the loader first, then the loop, then the application context. A piece is
    // expected at the backend after a single pass.
    auto frame = [&] {
        loader->Update();
        loop.Step();
        app->Tick();
    };
    frame();
    auto starts = backend->EventsOf(AudioEvent::Kind::Start);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].clip, "main");
    EXPECT_EQ(starts[0].group, MixerGroup::MusicDeck1);

    chapterMusic->startLevel.OnNext({});
    frame();
    starts = backend->EventsOf(AudioEvent::Kind::Start);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1].clip, "chapter 1");
    // The second piece starts on the other deck, not on the one the theme was given.
    EXPECT_EQ(starts[1].group, MixerGroup::MusicDeck2);

    game->Resolve<audio::IAudioService>()->PlayButtonClickSfx();
    // No frame runs between the call and this check, so a click sound has to reach the backend
    // within the call itself.
    EXPECT_EQ(backend->EventsOf(AudioEvent::Kind::Start).back().clip, "buttonClick");
    game->End();
    app->End();
    std::filesystem::remove_all(folder);
}

}  // namespace
