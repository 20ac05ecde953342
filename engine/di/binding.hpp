#pragma once
// The record behind one binding: how to make the object, the types it is found
// under, whether it is shared or made afresh, and the one object a context holds.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/di/initializable.hpp"
#include "engine/di/tickable.hpp"
#include "engine/rx/disposable.hpp"

namespace engine::di {

class Context;

namespace detail {

// Points at an object of the bound class, or, once cast, at one of its keys.
using ErasedPtr = std::shared_ptr<void>;
// Turns a pointer to the bound class into a pointer to one of the classes it is bound as.
using Upcast = ErasedPtr (*)(const ErasedPtr&);

struct Hooks {
    IInitializable* initializable = nullptr;
    ITickable* tickable = nullptr;
    rx::IDisposable* disposable = nullptr;
};
using HooksOf = Hooks (*)(const ErasedPtr&);

template <class T>
constexpr bool kHasHooks = std::is_base_of_v<IInitializable, T> || std::is_base_of_v<ITickable, T> ||
                           std::is_base_of_v<rx::IDisposable, T>;

template <class T, class I>
ErasedPtr UpcastTo(const ErasedPtr& object) {
    return std::static_pointer_cast<I>(std::static_pointer_cast<T>(object));
}

template <class T>
Hooks HooksOfClass(const ErasedPtr& object) {
    auto* typed = static_cast<T*>(object.get());
    Hooks hooks;
    if constexpr (std::is_base_of_v<IInitializable, T>) hooks.initializable = typed;
    if constexpr (std::is_base_of_v<ITickable, T>) hooks.tickable = typed;
    if constexpr (std::is_base_of_v<rx::IDisposable, T>) hooks.disposable = typed;
    return hooks;
}

struct BindingKey {
    std::type_index type;
    std::string name;
    Upcast upcast;
};

struct Binding {
    // The bound class, for error messages.
    std::string name;
    // Made afresh for every resolution, owned by the receiver, never hooked.
    bool transient = false;
    // Re-created in every child context made after this binding.
    bool copyIntoChildren = false;
    // Empty for a binding of an existing object.
    std::function<ErasedPtr(Context&)> create;
    // Null when the class has none of the hooks.
    HooksOf hooksOf = nullptr;
    std::vector<BindingKey> keys;
    // The context's one object (not used by transients).
    ErasedPtr instance;
};

}  // namespace detail
}  // namespace engine::di
