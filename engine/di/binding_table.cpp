/*
 * Owns a context's bindings and indexes them by type. Add must come before AddKey for the same
 * binding, and both throw once the table is sealed.
 */
#include "engine/di/binding_table.hpp"

#include <stdexcept>

namespace engine::di::detail {

Binding& BindingTable::Add(std::unique_ptr<Binding> binding) {
    EnsureOpen(binding->name);
    _bindings.push_back(std::move(binding));
    return *_bindings.back();
}

void BindingTable::AddKey(Binding& binding, BindingKey key) {
    EnsureOpen(key.name);
    if (_entries.contains(key.type)) throw std::logic_error("Duplicate binding for " + key.name);
    // The index keeps a raw pointer, which stays valid as _bindings grows because each binding is
    // allocated separately.
    _entries.emplace(key.type, Entry{&binding, key.upcast, key.name});
    binding.keys.push_back(std::move(key));
}

const BindingTable::Entry* BindingTable::Find(std::type_index type) const {
    auto it = _entries.find(type);
    return it == _entries.end() ? nullptr : &it->second;
}

void BindingTable::Clear() {
    // The index goes first, since its entries point into the bindings.
    _entries.clear();
    _bindings.clear();
}

void BindingTable::EnsureOpen(const std::string& what) const {
    if (_sealed) throw std::logic_error("Cannot bind " + what + ": the context has already started");
}

}  // namespace engine::di::detail
