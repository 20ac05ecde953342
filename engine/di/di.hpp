#pragma once
// Dependency injection, in one include.
//
// - Context: a node of the tree application -> game -> scene. Resolve<T>() finds T
//   in the context or its nearest ancestor; a child's binding hides its parent's.
// - Bindings, made by installers (an explicit create lambda per binding):
//   Bind<T>(create).As<I1, I2>().AsSelf() one T per context under each listed type;
//   BindInstance (an existing object), BindTransient (a new object per Resolve),
//   BindFactory (Factory<X, Args...>::Create(args) for run-time arguments),
//   BindPool (MemoryPool<X, Args...>, Spawn/Despawn with reuse, found by group name),
//   CopyIntoChildren() (every later child context makes its own object).
// - Hooks, found from the class itself: IInitializable, ITickable, and
//   engine::rx::IDisposable as the dispose hook. Objects with a hook are made at
//   Start and initialised in binding order; Tick() ticks them every frame, parent
//   before children; End() ends the children, then disposes in reverse binding order.
//   Objects without a hook are made on first Resolve; transients never get hooks.
// - Lazy<T>: resolved on the first Get(). Errors: ResolveError names the missing
//   type ("No binding for ISlotModel") or the cycle ("Circular dependency: A -> B -> A").
#include "engine/di/binding_builder.hpp"
#include "engine/di/context.hpp"
#include "engine/di/factory.hpp"
#include "engine/di/i_memory_pool.hpp"
#include "engine/di/initializable.hpp"
#include "engine/di/installer.hpp"
#include "engine/di/lazy.hpp"
#include "engine/di/memory_pool.hpp"
#include "engine/di/resolve_error.hpp"
#include "engine/di/tickable.hpp"
