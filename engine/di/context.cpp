/*
 * Runs a tree of contexts that create, start, tick and end bound objects. Bindings are added
 * before Start, which seals the table, makes the hooked objects and initialises them; the rest are
 * made when first resolved. Resolution climbs from a context to its parents, while Tick and End
 * travel down to the children. A child holds its parent strongly and the parent holds the child
 * weakly, so whoever created a child must keep it.
 */
#include "engine/di/context.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine::di {

Context::Context(PrivateTag, std::shared_ptr<Context> parent) : _parent(std::move(parent)) {}

Context::~Context() { End(); }

std::shared_ptr<Context> Context::CreateRoot() { return std::make_shared<Context>(PrivateTag{}, nullptr); }

std::shared_ptr<Context> Context::CreateChild() {
    EnsureLive();
    auto child = std::make_shared<Context>(PrivateTag{}, shared_from_this());
    for (const auto& binding : _table.Bindings()) {
        if (!binding->copyIntoChildren) continue;
        // The copy drops its instance so the child makes its own, and its keys are added again so
        // that the child's index points at the copy. The copyIntoChildren flag is kept, so
        // grandchildren get copies as well.
        auto copy = std::make_unique<detail::Binding>(*binding);
        copy->keys.clear();
        copy->instance.reset();
        auto& added = child->AddBinding(std::move(copy));
        for (const auto& key : binding->keys) child->_table.AddKey(added, key);
    }
    _children.push_back(child);
    return child;
}

std::shared_ptr<Context> Context::Lock(const std::weak_ptr<Context>& context) {
    auto live = context.lock();
    // A context that has ended can still be held by someone, so a successful lock alone is not
    // enough.
    if (!live || live->_ended) throw ResolveError("The context has ended");
    return live;
}

std::shared_ptr<IMemoryPool> Context::FindPool(std::string_view group) const {
    for (const Context* context = this; context; context = context->_parent.get()) {
        auto it = context->_pools.find(group);
        if (it != context->_pools.end()) return it->second;
    }
    return nullptr;
}

void Context::Start() {
    EnsureLive();
    if (_started) throw std::logic_error("The context has already started");
    _started = true;
    // Sealed before any object is made, so a create function or an Initialize cannot add bindings
    // to the list being walked.
    _table.Seal();
    // Keeps this context, and the binding list referenced below, alive if a hook drops the last
    // outside reference.
    auto keepAlive = shared_from_this();
    const auto& bindings = _table.Bindings();
    for (const auto& binding : bindings) {
        // A binding found under no type and running no hook could never be used: a slip.
        if (binding->keys.empty() && (binding->transient || !binding->hooksOf))
            throw std::logic_error(binding->name + " is bound under no type");
    }
    for (const auto& binding : bindings) {
        if (binding->hooksOf && !binding->instance) Instantiate(*binding, binding->name);
    }
    // Every hooked object exists and the tick list is complete before the first Initialize runs.
    for (const auto& binding : bindings) {
        if (!binding->hooksOf) continue;
        if (auto* tickable = binding->hooksOf(binding->instance).tickable)
            _tickables.push_back(TickEntry{binding->instance, tickable});
    }
    // Indexing, and a copy of the owner, because an Initialize may end this context.
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (!bindings[i]->hooksOf) continue;
        auto owner = bindings[i]->instance;
        if (auto* initializable = bindings[i]->hooksOf(owner).initializable) initializable->Initialize();
    }
}

void Context::Tick() {
    if (!_started || _ended) return;
    auto keepAlive = shared_from_this();
    // Indexing, and a copy of the entry, because a Tick may end this context.
    for (std::size_t i = 0; i < _tickables.size(); ++i) {
        auto entry = _tickables[i];
        entry.tickable->Tick();
    }
    // A copy, because a child that ends during its Tick removes itself from _children. If this
    // context ends midway, its remaining children have ended too and their Tick returns at once.
    auto children = _children;
    for (const auto& weakChild : children) {
        if (auto child = weakChild.lock()) child->Tick();
    }
}

void Context::End() {
    if (_ended) return;
    // Set before anything else, so a nested End returns at once and a Dispose that tries to
    // resolve gets an error instead of a new object.
    _ended = true;
    auto keepAlive = weak_from_this().lock();  // empty when called from the destructor
    auto children = _children;
    // Children end first, newest to oldest, while the parent objects they may use still exist.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (auto child = it->lock()) child->End();
    }
    _children.clear();
    _tickables.clear();
    const auto& bindings = _table.Bindings();
    // Disposes in reverse binding order. No instance is released until all have been disposed, so
    // a Dispose may still call the other objects.
    for (auto it = bindings.rbegin(); it != bindings.rend(); ++it) {
        const auto& binding = **it;
        if (!binding.hooksOf || !binding.instance) continue;
        if (auto* disposable = binding.hooksOf(binding.instance).disposable) disposable->Dispose();
    }
    for (auto it = bindings.rbegin(); it != bindings.rend(); ++it) (*it)->instance.reset();
    _pools.clear();
    _table.Clear();
    if (_parent) {
        std::erase_if(_parent->_children, [this](const std::weak_ptr<Context>& weakChild) {
            auto child = weakChild.lock();
            // When End runs from the destructor, this context's own weak pointer has already
            // expired, so the first test is the one that removes it.
            return !child || child.get() == this;
        });
        _parent.reset();
    }
}

detail::Binding& Context::AddBinding(std::unique_ptr<detail::Binding> binding) {
    EnsureLive();
    return _table.Add(std::move(binding));
}

detail::ErasedPtr Context::ResolveErased(std::type_index type, std::string (*name)()) {
    EnsureLive();
    for (Context* context = this; context; context = context->_parent.get()) {
        if (const auto* entry = context->_table.Find(type)) {
            // The object is made in the context that owns the binding, not the one that asked, so
            // a parent's object is shared by its children and takes its dependencies from the
            // parent upwards.
            return entry->upcast(context->Instantiate(*entry->binding, entry->name));
        }
    }
    throw ResolveError("No binding for " + name());
}

detail::ErasedPtr Context::Instantiate(detail::Binding& binding, std::string_view requestedAs) {
    if (binding.instance) return binding.instance;
    // The chain of objects being made lives in the root, so one list covers the whole tree.
    auto& chain = Root()._chain;
    auto cycleStart = std::find_if(chain.begin(), chain.end(),
                                   [&binding](const ChainLink& link) { return link.binding == &binding; });
    if (cycleStart != chain.end()) {
        std::string message = "Circular dependency: ";
        // Starts at the repeated binding: if X needs A, A needs B and B needs A, the message reads
        // "A -> B -> A" without X.
        for (auto it = cycleStart; it != chain.end(); ++it) message.append(it->name).append(" -> ");
        message.append(requestedAs);
        throw ResolveError(message);
    }
    // Pops the link however the making ends.
    struct Pop {
        std::vector<ChainLink>& chain;
        ~Pop() { chain.pop_back(); }
    } pop{chain};
    chain.push_back(ChainLink{&binding, requestedAs});
    auto object = binding.create(*this);
    if (!object) throw ResolveError("Binding for " + binding.name + " created nothing");
    // Stored only after create has succeeded, so a failed attempt leaves the binding empty and a
    // later resolve tries again.
    if (!binding.transient) binding.instance = object;
    return object;
}

void Context::EnsureLive() const {
    if (_ended) throw ResolveError("The context has ended");
}

Context& Context::Root() {
    Context* root = this;
    while (root->_parent) root = root->_parent.get();
    return *root;
}

}  // namespace engine::di
