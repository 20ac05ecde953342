/*
 * Turns load and unload requests into queue entries and advances that queue by at most one step at
 * the start of an Update. Perform carries out a step through Load and Unload, which keep _loaded,
 * _active and the entry's unload action in agreement. A built scene that is not ready is parked in
 * _waiting, which hides it from Roots and UpdateComponents and holds back the queue. Component
 * updates come next, and destroyed nodes are released last.
 */
#include "engine/scene/scene_manager.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine::scene {

namespace {

void CollectActive(const std::shared_ptr<Node>& node,
                   std::vector<std::pair<std::shared_ptr<Node>, std::shared_ptr<Component>>>& out) {
    // An inactive node cuts off its whole subtree. Otherwise a node's components come before those
    // of its children, and the children follow in order.
    if (!node->ActiveSelf()) return;
    for (const auto& component : node->Components()) out.emplace_back(node, component);
    for (int i = 0; i < node->ChildCount(); ++i) CollectActive(node->Child(i).shared_from_this(), out);
}

}  // namespace

void SceneManager::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    if (!builder) throw std::invalid_argument("scene " + name + " has no builder");
    // The check has to come before emplace, which would silently keep the old entry for a
    // duplicate index.
    if (_entries.contains(buildIndex)) {
        throw std::invalid_argument("scene build index " + std::to_string(buildIndex) + " is already registered");
    }
    _entries.emplace(buildIndex, Entry{std::make_unique<Scene>(buildIndex, std::move(name)), std::move(builder), {}});
}

// The reference stays valid while more scenes are registered, since std::map does not move its
// elements. Perform and Load hold it across calls into builders.
SceneManager::Entry& SceneManager::EntryOf(int buildIndex) {
    const auto found = _entries.find(buildIndex);
    if (found == _entries.end()) {
        throw std::out_of_range("scene build index " + std::to_string(buildIndex) + " is not registered");
    }
    return found->second;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Enqueue(mode == LoadSceneMode::Single ? OperationKind::LoadSingle : OperationKind::Load, buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    return Enqueue(OperationKind::Unload, buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::Enqueue(OperationKind kind, int buildIndex) {
    EntryOf(buildIndex);  // fail now, in the caller, not frames later
    auto operation = std::make_shared<AsyncOperation>();
    _pending.push_back({kind, buildIndex, operation});
    return operation;
}

bool SceneManager::IsLoaded(int buildIndex) const {
    const auto found = _entries.find(buildIndex);
    return found != _entries.end() && found->second.scene->IsLoaded();
}

Scene& SceneManager::GetSceneByBuildIndex(int buildIndex) { return *EntryOf(buildIndex).scene; }

void SceneManager::SetActiveScene(int buildIndex) {
    Scene& scene = GetSceneByBuildIndex(buildIndex);
    // A scene built but still waiting to be shown has its root, so it counts as loaded and may
    // become active.
    if (!scene.IsLoaded()) {
        throw std::logic_error("scene " + scene.Name() + " is not loaded and cannot become the active scene");
    }
    _active = &scene;
}

std::vector<Node*> SceneManager::Roots() const {
    std::vector<Node*> roots;
    for (const Scene* scene : _loaded)
        if (Shown(*scene)) roots.push_back(scene->Root());
    roots.push_back(_persistentRoot.get());
    return roots;
}

void SceneManager::Update(float scaledDelta, float unscaledDelta) {
    if (_waiting) {
        // The exchange empties _waiting before Complete runs, so code reached from there already
        // sees the scene as shown. This uses up the frame's step: the next pending operation
        // starts on a later Update.
        if (Ready()) std::exchange(_waiting, std::nullopt)->operation->Complete();
    } else if (!_pending.empty()) {
        // Taken off the queue first: whatever the step starts waits for a later frame.
        const Pending pending = std::move(_pending.front());
        _pending.erase(_pending.begin());
        Perform(pending);
    }
    UpdateComponents(scaledDelta, unscaledDelta);
    _destroyed.Release();
}

void SceneManager::Perform(const Pending& pending) {
    Entry& entry = EntryOf(pending.buildIndex);
    bool built = false;
    try {
        switch (pending.kind) {
        case OperationKind::Load:
            // Leaving built false skips the readiness wait below, so the operation completes at
            // once.
            if (entry.scene->IsLoaded()) break;
            Load(entry);
            built = true;
            break;
        case OperationKind::LoadSingle:
            while (!_loaded.empty()) Unload(EntryOf(_loaded.back()->BuildIndex()));
            // The loop above ends because Unload takes each scene out of _loaded. If the builder
            // throws here, the earlier scenes are already gone and are not brought back.
            Load(entry);
            _active = entry.scene.get();
            built = true;
            break;
        case OperationKind::Unload:
            if (entry.scene->IsLoaded()) Unload(entry);
            break;
        }
    } catch (const std::exception& error) {
        pending.operation->Fail(error.what());
        return;
    } catch (...) {
        pending.operation->Fail({});
        return;
    }
    // Readiness is asked right after the build, so a scene that is ready is shown in the same
    // frame.
    if (built && !Ready()) {
        _waiting = Waiting{entry.scene.get(), pending.operation};
        return;
    }
    pending.operation->Complete();
}

void SceneManager::Load(Entry& entry) {
    Scene& scene = *entry.scene;
    scene._root = Node::Create(scene.Name());
    scene._root->KeepDestroyedIn(_destroyed);
    // Listed before the builder runs, so the builder already finds its scene loaded, and active if
    // no other scene was.
    _loaded.push_back(&scene);
    if (!_active) _active = &scene;
    try {
        entry.onUnload = entry.builder(*scene._root);
    } catch (...) {
        // The assignment never happened, so onUnload is still empty and this only takes the scene
        // off the list and destroys the partial tree.
        Unload(entry);
        throw;
    }
}

// The action is moved out of the entry before it runs, so one load cannot run it twice. The root
// is moved out too, so IsLoaded is false by the time Destroy is called.
void SceneManager::Unload(Entry& entry) {
    // The scene's context ends while its views still exist, then the tree goes.
    if (auto onUnload = std::exchange(entry.onUnload, {})) onUnload();
    Scene& scene = *entry.scene;
    std::erase(_loaded, &scene);
    // The scene must be off the list first, or front() could return it again. With 1, 2 and 3
    // loaded in that order and 1 active, unloading 1 makes 2 active.
    if (_active == &scene) _active = _loaded.empty() ? nullptr : _loaded.front();
    if (auto root = std::move(scene._root)) root->Destroy();
}

void SceneManager::UpdateComponents(float scaledDelta, float unscaledDelta) {
    // A snapshot keeps nodes and components alive while updates add, move or destroy them.
    auto updating = std::move(_updating);
    updating.clear();
    for (const Scene* scene : _loaded)
        if (Shown(*scene)) CollectActive(scene->_root, updating);
    CollectActive(_persistentRoot, updating);
    for (const auto& [node, component] : updating) {
        // Checked again here because an earlier Update in this pass may have disabled, destroyed
        // or deactivated the component or its node. Components added during the pass wait for the
        // next frame.
        if (component->IsEnabled() && !component->IsDestroyed() && node->ActiveInHierarchy()) {
            component->Update(scaledDelta, unscaledDelta);
        }
    }
    // Drops the shared pointers so the snapshot does not keep nodes alive until the next frame,
    // while the vector's capacity is handed back for reuse.
    updating.clear();
    _updating = std::move(updating);
}

}  // namespace engine::scene
