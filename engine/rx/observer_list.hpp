#pragma once
// The list of observers behind every subject and reactive property. Observers may
// subscribe, unsubscribe or publish again from inside a notification: removal
// during a publish only marks the entry, and the list is compacted when the
// outermost publish ends. Observers added during a publish see the next one.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine::rx::detail {

template <class T>
class ObserverList final {
public:
    struct Entry {
        std::function<void(const T&)> onNext;
        std::function<void()> onCompleted;
        bool alive = true;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    EntryPtr Add(std::function<void(const T&)> onNext, std::function<void()> onCompleted) {
        auto entry = std::make_shared<Entry>(Entry{std::move(onNext), std::move(onCompleted)});
        _entries.push_back(entry);
        return entry;
    }

    void Remove(const EntryPtr& entry) {
        entry->alive = false;
        if (_depth > 0) {
            _needsCompaction = true;
            return;
        }
        std::erase(_entries, entry);
    }

    // Delivers `value` to every live observer present when the publish began,
    // stopping early once `keepGoing()` turns false.
    template <class KeepGoing>
    void Publish(const T& value, KeepGoing&& keepGoing) {
        DepthGuard guard(*this);
        const size_t count = _entries.size();
        for (size_t i = 0; i < count; ++i) {
            EntryPtr entry = _entries[i];
            if (!entry->alive) continue;
            if (!keepGoing()) break;
            if (entry->onNext) entry->onNext(value);
        }
    }

    // Takes every observer out of the list and tells each that the stream ended.
    void Complete() {
        auto entries = std::exchange(_entries, {});
        for (auto& entry : entries) {
            if (!entry->alive) continue;
            entry->alive = false;
            if (entry->onCompleted) entry->onCompleted();
        }
    }

    bool Empty() const {
        return std::none_of(_entries.begin(), _entries.end(), [](const EntryPtr& e) { return e->alive; });
    }

private:
    struct DepthGuard {
        explicit DepthGuard(ObserverList& list) : _list(list) { ++_list._depth; }
        ~DepthGuard() {
            if (--_list._depth == 0 && _list._needsCompaction) {
                _list._needsCompaction = false;
                std::erase_if(_list._entries, [](const EntryPtr& e) { return !e->alive; });
            }
        }
        ObserverList& _list;
    };

    std::vector<EntryPtr> _entries;
    int _depth = 0;
    bool _needsCompaction = false;
};

}  // namespace engine::rx::detail
