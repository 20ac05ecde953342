#pragma once
// A pool of views over the engine's memory pool. Spawning activates a view (reset
// first when it is an IPooledView), despawning deactivates it and puts it back
// under the pool's group node. The end of a spawn's scope despawns that spawn's
// view only: a view its owner already returned, or one handed out again to
// someone else since, is left alone.
#include <cstdint>
#include <map>
#include <memory>

#include "engine/di/memory_pool.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/weak_handle.hpp"
#include "game/frame/views/i_view_pool.hpp"

namespace views {

template <class TView>
class ViewPool final : public IViewPool<TView> {
public:
    using Pool = engine::di::MemoryPool<TView>;

    // Makes `initialSize` views up front.
    ViewPool(std::shared_ptr<Pool> pool, std::size_t initialSize) : _state(std::make_shared<State>()) {
        _state->pool = std::move(pool);
        std::vector<std::shared_ptr<TView>> warm;
        for (std::size_t i = 0; i < initialSize; ++i) warm.push_back(_state->pool->Spawn());
        for (const auto& view : warm) _state->pool->Despawn(view);
    }
    ViewPool(const ViewPool&) = delete;
    ViewPool& operator=(const ViewPool&) = delete;

    bool IsSpawned(const std::shared_ptr<TView>& view) const override {
        return view && _state->spawns.contains(view.get());
    }

    void DespawnIfSpawned(const std::shared_ptr<TView>& view) override { _state->DespawnIfSpawned(view); }

    std::shared_ptr<TView> Spawn(lifetime::IDisposer& disposer) override {
        auto view = _state->pool->Spawn();
        const uint64_t spawn = ++_state->lastSpawn;
        _state->spawns[view.get()] = spawn;
        lifetime::OnDisposal(disposer, [weakState = std::weak_ptr<State>(_state), weakView = std::weak_ptr<TView>(view),
                                        spawn] {
            auto state = weakState.lock();
            auto view = weakView.lock();
            if (!state || !view) return;
            auto it = state->spawns.find(view.get());
            if (it != state->spawns.end() && it->second == spawn) state->DespawnIfSpawned(view);
        });
        return view;
    }

private:
    struct State {
        void DespawnIfSpawned(const std::shared_ptr<TView>& view) {
            if (engine::scene::IsNullOrDestroyed(view) || !spawns.contains(view.get())) return;
            spawns.erase(view.get());
            pool->Despawn(view);
        }

        std::shared_ptr<Pool> pool;
        // The views out of the pool, each with the number of the spawn that handed it out.
        std::map<const TView*, uint64_t> spawns;
        uint64_t lastSpawn = 0;
    };

    std::shared_ptr<State> _state;
};

}  // namespace views
