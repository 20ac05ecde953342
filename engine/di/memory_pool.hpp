#pragma once
// A pool of reusable objects: Spawn hands out a despawned object again before it
// makes a new one. `onSpawned` prepares an object for its new use with the spawn
// arguments, `onDespawned` puts it away. Typical use, a nested alias:
//   class WaveExplosionView { public: using Pool = engine::di::MemoryPool<WaveExplosionView, gfx::Vec3>; };
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/i_memory_pool.hpp"

namespace engine::di {

template <class T, class... Args>
class MemoryPool final : public IMemoryPool {
public:
    using Item = T;
    using CreateFunction = std::function<std::shared_ptr<T>()>;
    using SpawnedFunction = std::function<void(T&, Args...)>;
    using DespawnedFunction = std::function<void(T&)>;

    MemoryPool(std::string group, CreateFunction create, SpawnedFunction onSpawned = {},
               DespawnedFunction onDespawned = {})
        : _group(std::move(group)),
          _create(std::move(create)),
          _onSpawned(std::move(onSpawned)),
          _onDespawned(std::move(onDespawned)) {}
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    std::shared_ptr<T> Spawn(Args... args) {
        std::shared_ptr<T> item;
        if (_inactive.empty()) {
            item = _create();
            if (!item) throw std::logic_error("Pool " + _group + " created nothing");
        } else {
            item = std::move(_inactive.back());
            _inactive.pop_back();
        }
        _active.push_back(item);
        if (_onSpawned) _onSpawned(*item, std::forward<Args>(args)...);
        return item;
    }

    // Despawning an object twice, or one from elsewhere, would later hand the same
    // object out twice; it is refused instead.
    void Despawn(const std::shared_ptr<T>& item) {
        auto it = std::find(_active.begin(), _active.end(), item);
        if (it == _active.end()) throw std::logic_error("Despawned object is not active in pool " + _group);
        _active.erase(it);
        _inactive.push_back(item);
        if (_onDespawned) _onDespawned(*item);
    }

    const std::string& Group() const override { return _group; }
    std::size_t ActiveCount() const override { return _active.size(); }
    std::size_t InactiveCount() const override { return _inactive.size(); }

private:
    std::string _group;
    CreateFunction _create;
    SpawnedFunction _onSpawned;
    DespawnedFunction _onDespawned;
    std::vector<std::shared_ptr<T>> _active;
    std::vector<std::shared_ptr<T>> _inactive;
};

}  // namespace engine::di
