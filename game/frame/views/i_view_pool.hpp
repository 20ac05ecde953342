#pragma once
#include <memory>

#include "game/frame/lifetime/disposer.hpp"

namespace views {

// Views made from one template and reused: a spawned view goes back to the pool
// when its owner despawns it or when the scope that spawned it ends, whichever
// comes first.
template <class T>
class IViewPool {
public:
    virtual ~IViewPool() = default;
    virtual bool IsSpawned(const std::shared_ptr<T>& view) const = 0;
    // Skips a view that is null, destroyed or not out of this pool.
    virtual void DespawnIfSpawned(const std::shared_ptr<T>& view) = 0;
    virtual std::shared_ptr<T> Spawn(lifetime::IDisposer& disposer) = 0;
};

}  // namespace views
