#pragma once
// Scene objects registered for as long as a scope lives, held weakly: each leaves
// when the scope it came with ends, and one destroyed meanwhile is never handed out.
// A scope may end after the registry is gone; it then finds nothing to remove.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/weak_handle.hpp"
#include "game/frame/lifetime/disposer.hpp"

namespace particles {

template <class T>
class ScopedRegistry final {
public:
    void Add(T& item, lifetime::IDisposer& disposer) {
        _entries->push_back(engine::scene::MakeWeak(item));
        lifetime::OnDisposal(disposer, [weakEntries = std::weak_ptr<Entries>(_entries), key = &item] {
            if (auto entries = weakEntries.lock()) Erase(*entries, key);
        });
    }

    void Remove(const T& item) { Erase(*_entries, &item); }

    // The oldest live entry that `accept` takes, or null.
    template <class Accept>
    T* FindOldest(Accept accept) const {
        return Find(_entries->begin(), _entries->end(), accept);
    }
    // The newest live entry that `accept` takes, or null.
    template <class Accept>
    T* FindNewest(Accept accept) const {
        return Find(_entries->rbegin(), _entries->rend(), accept);
    }

private:
    using Entries = std::vector<std::weak_ptr<T>>;

    // Drops `key` and every entry already gone.
    static void Erase(Entries& entries, const T* key) {
        std::erase_if(entries, [key](const std::weak_ptr<T>& weak) {
            auto live = weak.lock();
            return !live || live.get() == key;
        });
    }

    template <class Iterator, class Accept>
    static T* Find(Iterator begin, Iterator end, Accept& accept) {
        for (auto it = begin; it != end; ++it) {
            auto live = it->lock();
            if (live && !live->IsDestroyed() && accept(*live)) return live.get();
        }
        return nullptr;
    }

    // Shared with the unregister actions, which may outlive the registry.
    std::shared_ptr<Entries> _entries = std::make_shared<Entries>();
};

}  // namespace particles
