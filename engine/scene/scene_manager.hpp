#pragma once
// Scenes by build index. A registered scene is built by its builder into a fresh
// root node; the builder returns the action to run when the scene unloads (the
// game ends the scene's context there). Loads and unloads are queued and each
// Update performs the oldest one, so an operation completes on a later frame,
// never inside the call that requested it. A single-mode load unloads every
// loaded scene, newest first (the requested one too, so it starts afresh), then
// loads the requested one; an additive load of a scene that is already loaded
// when its turn comes completes without building it again. A builder that throws
// leaves its scene unloaded and fails the operation with the exception's text;
// the frame goes on. The first scene loaded becomes the active scene; unloading the active one hands that role to
// the oldest scene still loaded. Update also runs Component::Update for every
// component on an active node of a loaded scene, then of the persistent root: a
// root outside every scene for what must outlive scene loads (views made once for
// the whole run), drawn above the scenes.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/async_operation.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene.hpp"

namespace engine::scene {

enum class LoadSceneMode { Additive, Single };

class SceneManager final {
public:
    using UnloadAction = std::function<void()>;
    using SceneBuilder = std::function<UnloadAction(Node& root)>;

    SceneManager() { _persistentRoot->KeepDestroyedIn(_destroyed); }
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Throws std::invalid_argument for an index already registered or an empty builder.
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    // What a built scene waits for before it is shown; none: shown at once.
    void SetReadiness(std::function<bool()> ready) { _ready = std::move(ready); }

    // Both throw std::out_of_range naming an unregistered index.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Additive);
    // Unloading a scene that is not loaded when its turn comes just completes.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);

    bool IsLoaded(int buildIndex) const;
    bool IsRegistered(int buildIndex) const { return _entries.contains(buildIndex); }
    // Throws std::out_of_range naming an unregistered index.
    Scene& GetSceneByBuildIndex(int buildIndex);
    // nullptr when no scene is loaded.
    Scene* ActiveScene() const { return _active; }
    // Throws std::logic_error when the scene is not loaded.
    void SetActiveScene(int buildIndex);
    std::vector<Scene*> LoadedScenes() const { return _loaded; }
    // What is drawn and hit-tested, bottom first: the loaded scenes' roots (but
    // one waiting to be shown), then the persistent root.
    std::vector<Node*> Roots() const;
    bool HasPendingOperations() const { return !_pending.empty() || _waiting; }
    // Named "DontDestroyOnLoad"; lives as long as the manager.
    const std::shared_ptr<Node>& PersistentRoot() const { return _persistentRoot; }

    // One frame: shows the scene waiting to be when it is ready, or else performs
    // the oldest pending operation; updates the components of the loaded scenes,
    // then releases the nodes destroyed meanwhile in the scenes and under the
    // persistent root.
    void Update(float scaledDelta, float unscaledDelta);

private:
    enum class OperationKind { Load, LoadSingle, Unload };
    struct Pending {
        OperationKind kind;
        int buildIndex;
        std::shared_ptr<AsyncOperation> operation;
    };
    struct Entry {
        std::unique_ptr<Scene> scene;
        SceneBuilder builder;
        UnloadAction onUnload;
    };

    Entry& EntryOf(int buildIndex);
    std::shared_ptr<AsyncOperation> Enqueue(OperationKind kind, int buildIndex);
    void Perform(const Pending& pending);
    bool Ready() const { return !_ready || _ready(); }
    bool Shown(const Scene& scene) const { return !_waiting || _waiting->scene != &scene; }
    void Load(Entry& entry);
    void Unload(Entry& entry);
    void UpdateComponents(float scaledDelta, float unscaledDelta);

    DestroyedNodes _destroyed;  // declared first: outlives every tree it keeps nodes of
    std::map<int, Entry> _entries;
    std::vector<Scene*> _loaded;
    Scene* _active = nullptr;
    std::shared_ptr<Node> _persistentRoot = Node::Create("DontDestroyOnLoad");
    std::vector<Pending> _pending;
    struct Waiting {
        const Scene* scene;
        std::shared_ptr<AsyncOperation> operation;
    };
    std::optional<Waiting> _waiting;  // built, to be shown when ready
    std::function<bool()> _ready;
    std::vector<std::pair<std::shared_ptr<Node>, std::shared_ptr<Component>>> _updating;
};

}  // namespace engine::scene
