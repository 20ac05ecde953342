/*
 * Keeps a vector that can be changed only through methods which publish what they did. Each one
 * that takes an index checks it first, so a bad index throws with nothing altered or published.
 * The vector is updated before the event goes out, so a handler that reads the collection finds
 * the new contents. Where the size changes, the count follows the specific event.
 */
#pragma once
// ReactiveCollection<T>: a vector that publishes every change: add (also insert),
// remove, replace, move, reset (clear) and the count after each change of size.
#include <algorithm>
#include <vector>

#include "engine/rx/subject.hpp"

namespace engine::rx {

// The index is where the item now stands.
template <class T>
struct CollectionAddEvent {
    int index;
    T value;
};
// The index is where the item stood before it was taken out.
template <class T>
struct CollectionRemoveEvent {
    int index;
    T value;
};
template <class T>
struct CollectionReplaceEvent {
    int index;
    T oldValue;
    T newValue;
};
template <class T>
struct CollectionMoveEvent {
    int oldIndex;
    int newIndex;
    T value;
};

template <class T>
class ReactiveCollection final {
public:
    ReactiveCollection() = default;
    // The starting items are not announced as additions.
    explicit ReactiveCollection(std::vector<T> items) : _items(std::move(items)) {}
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    int Count() const { return static_cast<int>(_items.size()); }
    // Throws std::out_of_range on a bad index; a negative one turns into a huge size_t and is
    // caught too.
    const T& operator[](int index) const { return _items.at(static_cast<size_t>(index)); }
    const std::vector<T>& Items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    // Gives the first match, or -1 if there is none.
    int IndexOf(const T& value) const {
        auto it = std::find(_items.begin(), _items.end(), value);
        return it == _items.end() ? -1 : static_cast<int>(it - _items.begin());
    }

    void Add(T value) { Insert(Count(), std::move(value)); }

    void Insert(int index, T value) {
        // The limit is one past the usual, because inserting at Count() appends; Add relies on
        // this.
        CheckIndex(index, Count() + 1);
        // The vector takes a copy so that the original can be moved into the event.
        _items.insert(_items.begin() + index, value);
        _add.OnNext({index, std::move(value)});
        _countChanged.OnNext(Count());
    }

    void RemoveAt(int index) {
        CheckIndex(index, Count());
        // Taken out before the erase, so the event can carry the removed item.
        T value = std::move(_items[static_cast<size_t>(index)]);
        _items.erase(_items.begin() + index);
        _remove.OnNext({index, std::move(value)});
        _countChanged.OnNext(Count());
    }

    // Removes only the first equal item; false means nothing changed and nothing was published.
    bool Remove(const T& value) {
        const int index = IndexOf(value);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }

    // Publishes even when the new value equals the old one. The size stays the same, so no count
    // is sent.
    void Replace(int index, T value) {
        CheckIndex(index, Count());
        T old = std::exchange(_items[static_cast<size_t>(index)], value);
        _replace.OnNext({index, std::move(old), std::move(value)});
    }

    void Move(int oldIndex, int newIndex) {
        CheckIndex(oldIndex, Count());
        CheckIndex(newIndex, Count());
        T value = std::move(_items[static_cast<size_t>(oldIndex)]);
        _items.erase(_items.begin() + oldIndex);
        // The new index counts positions after the removal, so it is the item's final place:
        // moving 0 to 2 in a, b, c leaves b, c and then gives b, c, a.
        _items.insert(_items.begin() + newIndex, value);
        _move.OnNext({oldIndex, newIndex, std::move(value)});
    }

    void Clear() {
        const bool hadItems = !_items.empty();
        _items.clear();
        // Reset is sent even if the collection was already empty; the count is sent only if it
        // really dropped to zero.
        _reset.OnNext(Unit{});
        if (hadItems) _countChanged.OnNext(0);
    }

    Observable<CollectionAddEvent<T>> ObserveAdd() const { return _add.AsObservable(); }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return _remove.AsObservable(); }
    Observable<CollectionReplaceEvent<T>> ObserveReplace() const { return _replace.AsObservable(); }
    Observable<CollectionMoveEvent<T>> ObserveMove() const { return _move.AsObservable(); }
    Observable<Unit> ObserveReset() const { return _reset.AsObservable(); }
    Observable<int> ObserveCountChanged() const { return _countChanged.AsObservable(); }
    // Any change at all, the collection's own contents being the payload's source.
    Observable<Unit> ObserveAnyChange() const {
        // The count stream is left out because a change of size already arrives as add, remove or
        // reset, and would otherwise be reported twice.
        return Observable<Unit>::Merge({ObserveAdd().AsUnitObservable(), ObserveRemove().AsUnitObservable(),
                                        ObserveReplace().AsUnitObservable(), ObserveMove().AsUnitObservable(),
                                        ObserveReset()});
    }

private:
    // The limit is exclusive: with three items, valid indices are 0 to 2, or 0 to 3 for Insert.
    static void CheckIndex(int index, int limit) {
        if (index < 0 || index >= limit) throw std::out_of_range("ReactiveCollection index out of range");
    }

    std::vector<T> _items;
    Subject<CollectionAddEvent<T>> _add;
    Subject<CollectionRemoveEvent<T>> _remove;
    Subject<CollectionReplaceEvent<T>> _replace;
    Subject<CollectionMoveEvent<T>> _move;
    Subject<Unit> _reset;
    Subject<int> _countChanged;
};

}  // namespace engine::rx
