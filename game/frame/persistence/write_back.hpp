#pragma once
// Keeps a save-file field equal to an observable value or collection: each change
// is copied into the field in the same call that makes it. The field must outlive
// the subscription, which ends with `disposer`.
#include <vector>

#include "engine/rx/reactive_collection.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/frame/lifetime/disposer.hpp"

namespace persistence {

template <class T>
void WriteBack(const engine::rx::IReadOnlyReactiveProperty<T>& value, T& field, lifetime::IDisposer& disposer) {
    disposer.Add(value.Subscribe([&field](const T& current) { field = current; }));
}

// Every change counts, not only those of the count: a replaced item (a wallpaper's
// raised amount) or a move must reach the file as well.
template <class T>
void WriteBack(const engine::rx::ReactiveCollection<T>& collection, std::vector<T>& field,
               lifetime::IDisposer& disposer) {
    disposer.Add(collection.ObserveAnyChange().Subscribe(
        [&collection, &field](engine::rx::Unit) { field = collection.Items(); }));
}

}  // namespace persistence
