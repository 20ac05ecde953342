#pragma once
// A dependency-injection context: bindings, the objects made from them, and their
// hooks. Contexts form a tree (application -> game -> scene); see di.hpp for the model.
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/di/binding.hpp"
#include "engine/di/binding_builder.hpp"
#include "engine/di/binding_table.hpp"
#include "engine/di/i_memory_pool.hpp"
#include "engine/di/installer.hpp"
#include "engine/di/resolve_error.hpp"
#include "engine/di/type_name.hpp"

namespace engine::di {

class Context final : public std::enable_shared_from_this<Context> {
    struct PrivateTag {};

public:
    Context(PrivateTag, std::shared_ptr<Context> parent);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    // Ends the context (and so its children) if it has not ended yet.
    ~Context();

    static std::shared_ptr<Context> CreateRoot();
    // The child keeps its parent alive; it receives a copy of each binding marked
    // CopyIntoChildren in this context.
    std::shared_ptr<Context> CreateChild();
    // The live context behind `context`; throws ResolveError when it has ended.
    static std::shared_ptr<Context> Lock(const std::weak_ptr<Context>& context);

    // One T per context, made by `create(Context&)` on first resolution (at Start
    // when T has a hook). The context passed is always the binding's own.
    template <class T, class F>
    BindingBuilder<T> Bind(F create);
    template <class T>
    BindingBuilder<T> Bind();
    // A new T for every resolution; the receiver owns it and no hook runs on it.
    template <class T, class F>
    BindingBuilder<T> BindTransient(F create);
    // An existing object; its hooks run like those of a single.
    template <class T>
    BindingBuilder<T> BindInstance(std::shared_ptr<T> instance);
    // A Factory<X, Args...> bound as itself, with `create(Context&, Args...)`.
    template <class F>
    BindingBuilder<F> BindFactory(typename F::CreateFunction create);
    // A MemoryPool<X, Args...> bound as itself and found by FindPool(group).
    template <class P>
    BindingBuilder<P> BindPool(std::string group, std::function<std::shared_ptr<typename P::Item>(Context&)> create,
                               typename P::SpawnedFunction onSpawned = {},
                               typename P::DespawnedFunction onDespawned = {});

    template <std::derived_from<Installer> I>
    void Install(I&& installer) {
        installer.InstallBindings(*this);
    }

    // The object bound as T here or in the nearest ancestor.
    template <class T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), &TypeName<T>));
    }
    // The pool of that group here or in the nearest ancestor; null when there is none.
    std::shared_ptr<IMemoryPool> FindPool(std::string_view group) const;

    // Creates the hooked objects, then initialises them, all in binding order.
    // Binding is closed from here on.
    void Start();
    // Ticks this context's tickables, then its children's.
    void Tick();
    // Ends the children (latest first), disposes the hooked objects in reverse
    // binding order and lets go of every object. A second End does nothing.
    void End();

    bool IsStarted() const { return _started; }
    bool IsEnded() const { return _ended; }
    Context* Parent() const { return _parent.get(); }

private:
    struct ChainLink {
        const detail::Binding* binding;
        std::string_view name;
    };

    template <class T, class F>
    static std::unique_ptr<detail::Binding> MakeBinding(F create);
    detail::Binding& AddBinding(std::unique_ptr<detail::Binding> binding);
    detail::ErasedPtr ResolveErased(std::type_index type, std::string (*name)());
    detail::ErasedPtr Instantiate(detail::Binding& binding, std::string_view requestedAs);
    void EnsureLive() const;
    Context& Root();

    std::shared_ptr<Context> _parent;
    std::vector<std::weak_ptr<Context>> _children;
    detail::BindingTable _table;
    std::map<std::string, std::shared_ptr<IMemoryPool>, std::less<>> _pools;
    struct TickEntry {
        // Keeps the object alive through a Tick that ends the context.
        detail::ErasedPtr owner;
        ITickable* tickable;
    };
    std::vector<TickEntry> _tickables;
    // The objects being made right now, outermost first; kept by the root only.
    std::vector<ChainLink> _chain;
    bool _started = false;
    bool _ended = false;
};

template <class T, class F>
std::unique_ptr<detail::Binding> Context::MakeBinding(F create) {
    static_assert(std::is_convertible_v<std::invoke_result_t<F&, Context&>, std::shared_ptr<T>>,
                  "create must take Context& and return a shared_ptr to T");
    auto binding = std::make_unique<detail::Binding>();
    binding->name = TypeName<T>();
    binding->create = [create = std::move(create)](Context& context) -> detail::ErasedPtr {
        std::shared_ptr<T> object = create(context);
        return object;
    };
    return binding;
}

template <class T, class F>
BindingBuilder<T> Context::Bind(F create) {
    auto binding = MakeBinding<T>(std::move(create));
    if constexpr (detail::kHasHooks<T>) binding->hooksOf = &detail::HooksOfClass<T>;
    return BindingBuilder<T>(_table, AddBinding(std::move(binding)));
}

template <class T>
BindingBuilder<T> Context::Bind() {
    static_assert(std::is_default_constructible_v<T>, "Bind<T>() without create needs a default constructor");
    return Bind<T>([](Context&) { return std::make_shared<T>(); });
}

template <class T, class F>
BindingBuilder<T> Context::BindTransient(F create) {
    auto binding = MakeBinding<T>(std::move(create));
    binding->transient = true;
    return BindingBuilder<T>(_table, AddBinding(std::move(binding)));
}

template <class T>
BindingBuilder<T> Context::BindInstance(std::shared_ptr<T> instance) {
    if (!instance) throw std::logic_error("Cannot bind a null " + TypeName<T>());
    auto binding = std::make_unique<detail::Binding>();
    binding->name = TypeName<T>();
    binding->instance = std::move(instance);
    if constexpr (detail::kHasHooks<T>) binding->hooksOf = &detail::HooksOfClass<T>;
    return BindingBuilder<T>(_table, AddBinding(std::move(binding)));
}

template <class F>
BindingBuilder<F> Context::BindFactory(typename F::CreateFunction create) {
    auto builder = Bind<F>([create = std::move(create)](Context& context) {
        return std::make_shared<F>(context, create);
    });
    builder.AsSelf();
    return builder;
}

template <class P>
BindingBuilder<P> Context::BindPool(std::string group,
                                    std::function<std::shared_ptr<typename P::Item>(Context&)> create,
                                    typename P::SpawnedFunction onSpawned, typename P::DespawnedFunction onDespawned) {
    if (_pools.contains(group)) throw std::logic_error("Duplicate pool group " + group);
    auto pool = std::make_shared<P>(
        group, [context = weak_from_this(), create = std::move(create)] { return create(*Lock(context)); },
        std::move(onSpawned), std::move(onDespawned));
    auto builder = BindInstance(pool);
    builder.AsSelf();
    _pools.emplace(std::move(group), std::move(pool));
    return builder;
}

}  // namespace engine::di
