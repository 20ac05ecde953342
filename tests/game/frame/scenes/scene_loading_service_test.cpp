/*
 * Drives the scene loading service against a real scene manager whose scenes only count how often
 * they were built and unloaded. A request merely starts the work; the manager's updates, run by
 * Frames, move it on, and the callback, the current index and the loading flag follow when it is
 * done. Most tests first bring up scene 0, then scene 1 and a content scene, and then check that
 * only the content scene changes. The service shares a disposer with the subscriptions, and
 * disposing of it silences the callbacks.
 */
#include "game/frame/scenes/scene_loading_service.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/log_capture.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/frame/scenes/scene_index.hpp"

namespace scenes {
namespace {

using engine::platform::LogCapture;
using engine::platform::LogLevel;
using engine::platform::LogLine;

// Scenes 0 to 6, counting how often each was built and unloaded.
class SceneLoadingTest : public ::testing::Test {
protected:
    SceneLoadingTest() {
        for (int index = SceneIndex::INIT; index <= SceneIndex::WALLPAPER; ++index) {
            // The builder returns the function the manager runs on unloading. The throw comes
            // before the counter, so a failed build is not counted.
            manager.RegisterScene(index, "Scene" + std::to_string(index), [this, index](engine::scene::Node&) {
                if (broken.contains(index)) throw std::runtime_error("no picture for the map");
                ++built[index];
                return [this, index] { ++unloaded[index]; };
            });
        }
    }

    // Scene 0 loaded and active, as at program start, with the service made.
    SceneLoadingService& Start() {
        manager.LoadSceneAsync(SceneIndex::INIT);
        // The load finishes only in an update; without this frame the service would be made before
        // scene 0 is active.
        Frames(1);
        service = std::make_unique<SceneLoadingService>(disposer, manager);
        return *service;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) manager.Update(0.016f, 0.016f);
    }

    // Keeps the manager's own order, and the tests compare it as such: scenes 0 and 1 first, then
    // the content scene.
    std::vector<int> Loaded() const {
        std::vector<int> indices;
        for (const auto* scene : manager.LoadedScenes()) indices.push_back(scene->BuildIndex());
        return indices;
    }

    engine::scene::SceneManager manager;
    lifetime::Disposer disposer;
    std::unique_ptr<SceneLoadingService> service;
    std::map<int, int> built;
    std::map<int, int> unloaded;
    std::set<int> broken;  // scenes whose building throws
};

TEST_F(SceneLoadingTest, StartUpLoadsTheGameContextThenTheWelcomeScreenFromTheCallback) {
    auto& loading = Start();
    std::vector<int> seen;
    // Subscribing delivers the current value at once, which is why the expected list begins with 0
    // although no load has run yet.
    disposer.Add(loading.CurrentSceneIndex().Subscribe([&](int index) { seen.push_back(index); }));
    bool welcomeLoaded = false;
    loading.LoadScene(SceneIndex::GAMECONTEXT, [&] {
        EXPECT_EQ(loading.PreviousSceneIndex(), SceneIndex::INIT);
        // Accepted from inside the callback, so the service must have cleared its loading flag and
        // updated its indices before it calls back.
        loading.LoadScene(SceneIndex::WELCOME, [&] { welcomeLoaded = true; });
    });
    EXPECT_TRUE(loading.Loading());
    Frames(4);

    EXPECT_TRUE(welcomeLoaded);
    EXPECT_FALSE(loading.Loading());
    EXPECT_EQ(Loaded(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(loading.PreviousSceneIndex(), SceneIndex::GAMECONTEXT);
}

TEST_F(SceneLoadingTest, ARequestWhileLoadingIsRefusedWithTheErrorAndItsCallbackNeverRuns) {
    auto& loading = Start();
    LogCapture log;
    bool firstDone = false;
    bool secondDone = false;
    loading.LoadScene(SceneIndex::GAMECONTEXT, [&] { firstDone = true; });
    // Refused outright, not queued: even after the first load is done and further frames have
    // passed, scene 5 has never been built.
    loading.LoadScene(SceneIndex::COLLECTION, [&] { secondDone = true; });
    Frames(4);

    EXPECT_TRUE(firstDone);
    EXPECT_FALSE(secondDone);
    EXPECT_EQ(built[SceneIndex::COLLECTION], 0);
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{
                               {LogLevel::Error, "Cannot Load Scene. Scene loading already in progress. Scene Index: 5"}}));
}

TEST_F(SceneLoadingTest, ALoadThatFailsIsReportedAndTheNextRequestIsTaken) {
    auto& loading = Start();
    loading.LoadScene(SceneIndex::GAMECONTEXT, [&] { loading.LoadScene(SceneIndex::WELCOME, {}); });
    Frames(4);
    // Only building the scene throws; the request itself is accepted, and the error turns up
    // during the frames that follow.
    broken.insert(SceneIndex::MAP);
    LogCapture log;
    bool mapShown = false;
    loading.LoadScene(SceneIndex::MAP, [&] { mapShown = true; });
    Frames(3);
    EXPECT_FALSE(mapShown);
    EXPECT_FALSE(loading.Loading());
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{{LogLevel::Error, "Cannot Load Scene. Loading failed: no picture "
                                                                   "for the map. Scene Index: 3"}}));
    EXPECT_EQ(loading.CurrentSceneIndex().Value(), SceneIndex::WELCOME) << "nothing but the flag changes";

    broken.clear();
    // The same request again, now with a scene that builds. It would be refused if the failed load
    // had left the loading flag set.
    loading.LoadScene(SceneIndex::MAP, [&] { mapShown = true; });
    Frames(3);
    EXPECT_TRUE(mapShown);
    EXPECT_EQ(Loaded(), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(loading.CurrentSceneIndex().Value(), SceneIndex::MAP);
}

TEST_F(SceneLoadingTest, AContentSwitchReplacesTheContentSceneAndKeepsScenesZeroAndOne) {
    auto& loading = Start();
    loading.LoadScene(SceneIndex::GAMECONTEXT, [&] { loading.LoadScene(SceneIndex::MAP, {}); });
    Frames(4);
    loading.LoadScene(SceneIndex::COLLECTION, {});
    Frames(4);
    EXPECT_EQ(Loaded(), (std::vector<int>{0, 1, 5}));
    EXPECT_EQ(unloaded[SceneIndex::MAP], 1);

    // The album's back button.
    bool back = false;
    // Goes back to scene 3, the one shown before the album. Current and previous then trade
    // places, so the album becomes the previous scene.
    loading.LoadPreviousScene([&] { back = true; });
    Frames(4);
    EXPECT_TRUE(back);
    EXPECT_EQ(Loaded(), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(loading.CurrentSceneIndex().Value(), SceneIndex::MAP);
    EXPECT_EQ(loading.PreviousSceneIndex(), SceneIndex::COLLECTION);
}

TEST_F(SceneLoadingTest, RequestingALoadedSceneOnlyUnloadsTheContentScene) {
    auto& loading = Start();
    loading.LoadScene(SceneIndex::GAMECONTEXT, [&] { loading.LoadScene(SceneIndex::WELCOME, {}); });
    Frames(4);
    bool done = false;
    // Scene 1 is loaded already, so it is not built again (its count stays at 1); the only work is
    // to unload the welcome screen.
    loading.LoadScene(SceneIndex::GAMECONTEXT, [&] { done = true; });
    EXPECT_FALSE(done);  // the unload completes on a later frame
    Frames(2);

    EXPECT_TRUE(done);
    EXPECT_EQ(Loaded(), (std::vector<int>{0, 1}));
    EXPECT_EQ(built[SceneIndex::GAMECONTEXT], 1);
    EXPECT_EQ(loading.CurrentSceneIndex().Value(), SceneIndex::GAMECONTEXT);
    EXPECT_EQ(loading.PreviousSceneIndex(), SceneIndex::WELCOME);
}

TEST_F(SceneLoadingTest, ARequestForAScenesAlreadyLoadedCompletesInTheSameCall) {
    auto& loading = Start();
    bool done = false;
    // Scene 0 is the only one loaded, so there is nothing to load or unload and no frame is
    // needed. Callers must be ready for a callback that runs before LoadScene returns.
    loading.LoadScene(SceneIndex::INIT, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(loading.Loading());
}

TEST_F(SceneLoadingTest, RequestingTheCurrentContentSceneReloadsIt) {
    auto& loading = Start();
    loading.LoadScene(SceneIndex::GAMECONTEXT, [&] { loading.LoadScene(SceneIndex::GAMEPLAY, {}); });
    Frames(4);
    // Unlike scenes 0 and 1, a content scene that is asked for again is unloaded and built afresh:
    // two builds, one unload.
    loading.LoadScene(SceneIndex::GAMEPLAY, {});
    Frames(4);
    EXPECT_EQ(Loaded(), (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(built[SceneIndex::GAMEPLAY], 2);
    EXPECT_EQ(unloaded[SceneIndex::GAMEPLAY], 1);
}

TEST_F(SceneLoadingTest, ResetDuringALoadDropsItsCallbackAndLoadsSceneZeroAlone) {
    auto& loading = Start();
    loading.LoadScene(SceneIndex::GAMECONTEXT, [&] { loading.LoadScene(SceneIndex::WELCOME, {}); });
    Frames(4);
    bool staleCallback = false;
    loading.LoadScene(SceneIndex::MAP, [&] { staleCallback = true; });
    // The flag and the current index change within this call, while the scenes themselves are
    // replaced over the next frames. The map's load is already under way, so its callback has to
    // be dropped and the map must not remain loaded.
    loading.ResetToInitScene();
    EXPECT_FALSE(loading.Loading());
    EXPECT_EQ(loading.CurrentSceneIndex().Value(), SceneIndex::INIT);
    Frames(6);

    EXPECT_FALSE(staleCallback);
    EXPECT_EQ(Loaded(), (std::vector<int>{0}));
    EXPECT_EQ(unloaded[SceneIndex::GAMECONTEXT], 1);
    // Built once at the start and once by the reset: scene 0 is loaded anew rather than kept.
    EXPECT_EQ(built[SceneIndex::INIT], 2);

    // Start-up may run again at once.
    bool reloaded = false;
    loading.LoadScene(SceneIndex::GAMECONTEXT, [&] { reloaded = true; });
    Frames(2);
    EXPECT_TRUE(reloaded);
}

TEST_F(SceneLoadingTest, StartedInAnotherSceneItResetsToSceneZero) {
    manager.LoadSceneAsync(SceneIndex::MAP);
    Frames(1);
    // Made directly and not through Start, because the constructor itself has to notice that
    // another scene is active and begin the reset.
    SceneLoadingService loading(disposer, manager);
    EXPECT_EQ(loading.CurrentSceneIndex().Value(), SceneIndex::INIT);
    Frames(3);
    EXPECT_EQ(Loaded(), (std::vector<int>{0}));
}

TEST_F(SceneLoadingTest, NoCallbackRunsOnceTheScopeHasEnded) {
    auto& loading = Start();
    bool done = false;
    loading.LoadScene(SceneIndex::GAMECONTEXT, [&] { done = true; });
    // The service object lives on and the manager keeps updating, so it is the end of the scope
    // alone that silences the callback.
    disposer.Dispose();
    Frames(2);
    EXPECT_FALSE(done);
}

}  // namespace
}  // namespace scenes
