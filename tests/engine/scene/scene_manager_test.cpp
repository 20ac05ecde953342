/*
 * Pins down how scenes are loaded, shown, updated and unloaded through a queue that moves only
 * when Update is called. Requests return an operation at once; a later Update carries it out, runs
 * its completion callbacks and marks it done or failed. The fixture's builders and recording
 * components write to one shared log, so tests can check the exact order of build, enable, unload,
 * disable and destroy. Weak pointers show when destroyed nodes are really released.
 */
#include "engine/scene/scene_manager.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "recording_component.hpp"

namespace engine::scene {
namespace {

using ::testing::ElementsAre;
using testing::RecordingComponent;

// Scenes 0 to 3; each builder logs, puts a recording component on a child of
// the root and returns an unload action that logs too.
class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        // The builder runs once per actual build, so builds[index] tells a rebuild from a load
        // that found the scene in place. Both lambdas copy index, as the loop variable is gone by
        // the time they run.
        for (int index = 0; index < 4; ++index) {
            manager.RegisterScene(index, "Scene" + std::to_string(index), [this, index](Node& root) {
                ++builds[index];
                log.push_back("build:" + std::to_string(index));
                root.CreateChild("View")->AddComponent<RecordingComponent>(log, "view" + std::to_string(index));
                return [this, index] { log.push_back("unload:" + std::to_string(index)); };
            });
        }
    }

    // Keeps the order LoadedScenes gives, which the tests compare with the order of loading.
    std::vector<int> LoadedIndices() const {
        std::vector<int> indices;
        for (const Scene* scene : manager.LoadedScenes()) indices.push_back(scene->BuildIndex());
        return indices;
    }

    // One Update carries out one operation, so this loads the scene only if nothing else is queued
    // ahead of it and no readiness check holds it back.
    void LoadNow(int index) {
        manager.LoadSceneAsync(index);
        manager.Update(0, 0);
    }

    SceneManager manager;
    std::vector<std::string> log;
    int builds[4] = {};
};

TEST_F(SceneManagerTest, LoadCompletesOnALaterFrameNeverInTheCall) {
    auto operation = manager.LoadSceneAsync(1);
    int completions = 0;
    operation->OnCompleted([&] { ++completions; });
    // The request alone must change nothing: no build has run and the log is still empty.
    EXPECT_FALSE(operation->IsDone());
    EXPECT_FALSE(manager.IsLoaded(1));
    EXPECT_TRUE(log.empty());

    manager.Update(0.016f, 0.016f);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(manager.IsLoaded(1));
    const Scene& scene = manager.GetSceneByBuildIndex(1);
    EXPECT_EQ(scene.Name(), "Scene1");
    ASSERT_NE(scene.Root(), nullptr);
    EXPECT_EQ(scene.Root()->Name(), "Scene1");
    EXPECT_NE(scene.Root()->Find("View"), nullptr);

    operation->OnCompleted([&] { ++completions; });  // late callbacks run at once
    EXPECT_EQ(completions, 2);
}

TEST_F(SceneManagerTest, OneOperationPerFrameInRequestOrder) {
    auto first = manager.LoadSceneAsync(0);
    auto second = manager.LoadSceneAsync(2);
    manager.Update(0, 0);
    EXPECT_TRUE(first->IsDone());
    EXPECT_FALSE(second->IsDone());
    manager.Update(0, 0);
    EXPECT_TRUE(second->IsDone());
    EXPECT_THAT(LoadedIndices(), ElementsAre(0, 2));
    // The first scene loaded becomes the active one, and loading another does not take that over;
    // only SetActiveScene does.
    EXPECT_EQ(manager.ActiveScene()->BuildIndex(), 0);
    manager.SetActiveScene(2);
    EXPECT_EQ(manager.ActiveScene()->BuildIndex(), 2);
}

TEST_F(SceneManagerTest, ARequestFromACompletionWaitsForTheNextFrame) {
    std::shared_ptr<AsyncOperation> next;
    // The callback runs inside Update, while the queue is being worked on. Its new request must
    // not be picked up by that same Update, or a chain of such requests could run within one
    // frame.
    manager.LoadSceneAsync(1)->OnCompleted([&] { next = manager.LoadSceneAsync(2); });
    manager.Update(0, 0);
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->IsDone());
    EXPECT_FALSE(manager.IsLoaded(2));
    manager.Update(0, 0);
    EXPECT_TRUE(next->IsDone());
}

TEST_F(SceneManagerTest, UnloadRunsTheActionThenDestroysTheTree) {
    LoadNow(1);
    LoadNow(2);
    Node* view = manager.GetSceneByBuildIndex(2).Root()->Find("View");
    // Held weakly so that the test does not keep the node alive itself; the raw pointer must not
    // be used after the unload.
    std::weak_ptr<Node> weakView = view->shared_from_this();
    log.clear();

    auto unload = manager.UnloadSceneAsync(2);
    EXPECT_TRUE(manager.IsLoaded(2));
    manager.Update(0, 0);
    EXPECT_TRUE(unload->IsDone());
    // The unload action comes first, so it still finds the scene's tree intact before the
    // components are disabled and destroyed.
    EXPECT_THAT(log, ElementsAre("unload:2", "view2:disable", "view2:destroy"));
    EXPECT_FALSE(manager.IsLoaded(2));
    // The scene stays registered after unloading, so the lookup succeeds and only its root is
    // null.
    EXPECT_EQ(manager.GetSceneByBuildIndex(2).Root(), nullptr);
    EXPECT_TRUE(weakView.expired());
    EXPECT_THAT(LoadedIndices(), ElementsAre(1));
}

TEST_F(SceneManagerTest, UnloadingTheActiveSceneHandsItToTheOldest) {
    LoadNow(1);
    LoadNow(2);
    LoadNow(3);
    manager.UnloadSceneAsync(1);
    manager.Update(0, 0);
    // Scenes 2 and 3 remain, and 2 was loaded earlier.
    EXPECT_EQ(manager.ActiveScene()->BuildIndex(), 2);
    manager.UnloadSceneAsync(2);
    manager.UnloadSceneAsync(3);
    // Two unloads are queued, and each needs its own frame.
    manager.Update(0, 0);
    manager.Update(0, 0);
    EXPECT_EQ(manager.ActiveScene(), nullptr);
}

TEST_F(SceneManagerTest, AdditiveLoadOfALoadedSceneDoesNotBuildItAgain) {
    LoadNow(1);
    LoadNow(2);
    // Leaving scene 2 for scene 1, which is still loaded: nothing is rebuilt.
    auto unload = manager.UnloadSceneAsync(2);
    auto load = manager.LoadSceneAsync(1);
    manager.Update(0, 0);
    manager.Update(0, 0);
    // The load still completes although there is nothing to build, so code waiting on it is not
    // left hanging.
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(builds[1], 1);
    EXPECT_THAT(LoadedIndices(), ElementsAre(1));
}

TEST_F(SceneManagerTest, UnloadThenLoadOfTheSameSceneReloadsIt) {
    LoadNow(3);
    manager.UnloadSceneAsync(3);
    // Scene 3 is still loaded at the time of this request. Whether a build is needed is settled
    // when the operation runs, after the unload, so the count reaches 2.
    manager.LoadSceneAsync(3);
    manager.Update(0, 0);
    manager.Update(0, 0);
    EXPECT_EQ(builds[3], 2);
    EXPECT_TRUE(manager.IsLoaded(3));
}

TEST_F(SceneManagerTest, SingleModeUnloadsEverySceneNewestFirstThenLoads) {
    LoadNow(0);
    LoadNow(1);
    LoadNow(2);
    manager.SetActiveScene(2);
    log.clear();

    // Scene 0 is loaded already, yet Single mode unloads it too and builds it afresh. All three
    // unloads and the build count as one operation and finish in one Update.
    auto reset = manager.LoadSceneAsync(0, LoadSceneMode::Single);
    EXPECT_TRUE(log.empty());
    manager.Update(0, 0);
    EXPECT_TRUE(reset->IsDone());
    EXPECT_THAT(log, ElementsAre("unload:2", "view2:disable", "view2:destroy", "unload:1", "view1:disable",
                                 "view1:destroy", "unload:0", "view0:disable", "view0:destroy", "build:0",
                                 "view0:enable"));
    EXPECT_THAT(LoadedIndices(), ElementsAre(0));
    EXPECT_EQ(manager.ActiveScene()->BuildIndex(), 0);
}

TEST_F(SceneManagerTest, MisuseFailsWithClearErrors) {
    // Caught by hand rather than with EXPECT_THROW because the message is checked as well.
    try {
        manager.LoadSceneAsync(9);
        FAIL() << "an unregistered scene must not load";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(std::string(error.what()), "scene build index 9 is not registered");
    }
    EXPECT_THROW(manager.UnloadSceneAsync(-1), std::out_of_range);
    EXPECT_THROW(manager.GetSceneByBuildIndex(4), std::out_of_range);
    // Scene 1 is registered but not loaded, which is a different error from an unknown index.
    EXPECT_THROW(manager.SetActiveScene(1), std::logic_error);
    EXPECT_THROW(manager.RegisterScene(0, "Again", [](Node&) { return SceneManager::UnloadAction{}; }),
                 std::invalid_argument);
    EXPECT_THROW(manager.RegisterScene(7, "NoBuilder", {}), std::invalid_argument);
    // A refused request must leave nothing in the queue. IsLoaded, unlike the calls above, answers
    // false for an unknown index instead of throwing.
    EXPECT_FALSE(manager.HasPendingOperations());
    EXPECT_FALSE(manager.IsLoaded(9));
}

TEST_F(SceneManagerTest, AFailingBuilderLeavesTheSceneUnloadedAndFailsItsOperation) {
    // Throws after adding a child, so a half-built tree exists at the moment of failure and must
    // not show up as a loaded or active scene.
    manager.RegisterScene(5, "Broken", [](Node& root) -> SceneManager::UnloadAction {
        root.CreateChild("Half");
        throw std::runtime_error("missing asset");
    });
    auto failing = manager.LoadSceneAsync(5);
    auto next = manager.LoadSceneAsync(1);
    bool completed = false;
    failing->OnCompleted([&] { completed = true; });
    // The builder's exception does not escape Update; its text ends up in the operation's Error.
    manager.Update(0, 0);
    EXPECT_TRUE(completed) << "a failed load still completes, so whoever waits hears of it";
    EXPECT_TRUE(failing->Failed());
    EXPECT_EQ(failing->Error(), "missing asset");
    EXPECT_FALSE(manager.IsLoaded(5));
    EXPECT_TRUE(manager.LoadedScenes().empty());
    EXPECT_EQ(manager.ActiveScene(), nullptr);

    manager.Update(0, 0);
    EXPECT_TRUE(next->IsDone());
    EXPECT_FALSE(next->Failed());
    EXPECT_THAT(LoadedIndices(), ElementsAre(1)) << "later operations go on";
}

TEST_F(SceneManagerTest, UpdateReachesComponentsOnActiveNodesOfLoadedScenes) {
    LoadNow(1);
    Node& root = *manager.GetSceneByBuildIndex(1).Root();
    auto& view = *root.Find("View")->GetComponent<RecordingComponent>();
    auto hidden = root.CreateChild("Hidden");
    auto& hiddenComponent = hidden->AddComponent<RecordingComponent>(log, "hidden");
    hidden->SetActive(false);
    auto looseNode = Node::Create("Loose");  // outside every scene
    auto& loose = looseNode->AddComponent<RecordingComponent>(log, "loose");
    auto& kept = manager.PersistentRoot()->CreateChild("Kept")->AddComponent<RecordingComponent>(log, "kept");
    // Taken after LoadNow because the frame that loads a scene may already update it; only the two
    // frames below are counted.
    const int before = view.updates;

    manager.Update(0, 0.1f);
    manager.Update(0, 0.1f);
    EXPECT_EQ(view.updates, before + 2);
    EXPECT_EQ(hiddenComponent.updates, 0);
    EXPECT_EQ(loose.updates, 0);
    EXPECT_EQ(kept.updates, 2);
}

TEST_F(SceneManagerTest, ComponentsMayDestroyNodesDuringUpdate) {
    LoadNow(1);
    Node& root = *manager.GetSceneByBuildIndex(1).Root();
    auto& first = root.CreateChild("First")->AddComponent<RecordingComponent>(log, "first");
    auto& second = root.CreateChild("Second")->AddComponent<RecordingComponent>(log, "second");
    // The component destroys its own node and a later sibling, then adds a new one, all while the
    // tree is being walked. Destroyed nodes stay in memory until the end of the frame, so the
    // references captured here remain valid throughout the callback.
    first.onUpdate = [&] {
        first.GetNode().Destroy();
        second.GetNode().Destroy();
        root.CreateChild("Spawned")->AddComponent<RecordingComponent>(log, "spawned");
    };
    std::weak_ptr<Node> weakSecond = second.GetNode().shared_from_this();

    manager.Update(0, 0);
    EXPECT_TRUE(weakSecond.expired());  // released at the end of the frame, never updated
    EXPECT_EQ(root.Find("First"), nullptr);
    auto& spawned = *root.Find("Spawned")->GetComponent<RecordingComponent>();
    // A node added during the walk waits for the next frame for its first update.
    EXPECT_EQ(spawned.updates, 0);
    manager.Update(0, 0);
    EXPECT_EQ(spawned.updates, 1);
}

TEST_F(SceneManagerTest, ABuiltSceneWaitsUnseenUntilItIsReadyAndLaterOperationsWait) {
    bool ready = false;
    manager.SetReadiness([&] { return ready; });
    // With ready still false this only builds scene 0; the Update after ready turns true is what
    // shows it.
    LoadNow(0);  // shown once ready, like the scene being built next
    ready = true;
    manager.Update(0, 0);
    ready = false;
    auto load = manager.LoadSceneAsync(1);
    auto next = manager.LoadSceneAsync(2);

    manager.Update(0, 0);
    // Built but waiting, the scene already counts as loaded and its root can be reached, while its
    // operation is not done.
    EXPECT_TRUE(manager.IsLoaded(1));
    EXPECT_FALSE(load->IsDone());
    const auto roots = manager.Roots();
    EXPECT_EQ(std::ranges::count(roots, manager.GetSceneByBuildIndex(1).Root()), 0) << "not drawn yet";
    auto& view = *manager.GetSceneByBuildIndex(1).Root()->Find("View")->GetComponent<RecordingComponent>();
    manager.Update(0, 0);
    EXPECT_EQ(view.updates, 0) << "not updated yet";
    EXPECT_FALSE(manager.IsLoaded(2)) << "the next operation waits";
    EXPECT_TRUE(manager.HasPendingOperations());

    ready = true;
    // Finishing the wait uses up this frame's operation: scene 1 is shown and updated at once, but
    // scene 2 is built only by the next Update.
    manager.Update(0, 0);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Failed());
    EXPECT_EQ(view.updates, 1);
    EXPECT_EQ(manager.Roots().size(), 3u);  // scenes 0 and 1 and the persistent root
    EXPECT_FALSE(manager.IsLoaded(2));
    manager.Update(0, 0);
    EXPECT_TRUE(next->IsDone());
    EXPECT_THAT(LoadedIndices(), ElementsAre(0, 1, 2));
}

TEST_F(SceneManagerTest, EachManagerReleasesTheNodesDestroyedInItsOwnTrees) {
    SceneManager other;
    LoadNow(1);
    // The temporary shared pointer from CreateChild ends here, leaving the tree as the node's
    // owner.
    std::weak_ptr<Node> inScene = manager.GetSceneByBuildIndex(1).Root()->CreateChild("Gone");
    std::weak_ptr<Node> persistent = manager.PersistentRoot()->CreateChild("GoneToo");
    inScene.lock()->Destroy();
    persistent.lock()->Destroy();

    // Releasing is tied to a manager's own trees, so two managers can run side by side without
    // freeing each other's nodes in mid-frame.
    other.Update(0, 0);
    EXPECT_FALSE(inScene.expired()) << "another manager's frame leaves them be";
    EXPECT_FALSE(persistent.expired());
    manager.Update(0, 0);
    EXPECT_TRUE(inScene.expired());
    EXPECT_TRUE(persistent.expired());

    std::weak_ptr<Node> sceneRoot = manager.GetSceneByBuildIndex(1).Root()->shared_from_this();
    manager.UnloadSceneAsync(1);
    manager.Update(0, 0);
    EXPECT_TRUE(sceneRoot.expired()) << "an unloaded scene's tree goes with the frame that unloads it";
}

}  // namespace
}  // namespace engine::scene
