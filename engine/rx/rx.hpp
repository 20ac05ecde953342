#pragma once
// The reactive library, in one include.
//
// - Disposable: ends one subscription; CompositeDisposable is a lifetime scope that
//   ends everything added to it (an item added after disposal ends at once).
// - Observable<T>: a stream description; Subscribe(onNext, onCompleted) returns its
//   Disposable. Operators: Where, Select, Skip, Take, First, DistinctUntilChanged,
//   StartWith, Pairwise, Merge, CombineLatest.
// - Subject<T>: a stream you push into. ReactiveProperty<T>: a value that publishes
//   its changes, replays the current value to new subscribers and publishes nothing
//   when set to the value it holds. ReadOnlyReactiveProperty<T>: a distinct value
//   derived from a stream (Select, CombineLatest).
// - ReactiveCollection<T>: a vector that publishes its changes; MessageBroker: typed
//   messages across the game.
// Everything is single-threaded; observers may subscribe, dispose and publish again
// from inside a notification.
#include "engine/rx/combine_latest.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/message_broker.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/reactive_collection.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
