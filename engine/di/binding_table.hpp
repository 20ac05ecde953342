#pragma once
// One context's bindings in binding order, and the index from a type to the
// binding it is found under.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/di/binding.hpp"

namespace engine::di::detail {

class BindingTable final {
public:
    struct Entry {
        Binding* binding;
        Upcast upcast;
        std::string name;
    };

    Binding& Add(std::unique_ptr<Binding> binding);
    // Makes `binding` findable under `key.type`; a type is bound once per context.
    void AddKey(Binding& binding, BindingKey key);
    const Entry* Find(std::type_index type) const;
    const std::vector<std::unique_ptr<Binding>>& Bindings() const { return _bindings; }

    // After sealing, adding a binding or a key is a programming error.
    void Seal() { _sealed = true; }
    void Clear();

private:
    void EnsureOpen(const std::string& what) const;

    std::vector<std::unique_ptr<Binding>> _bindings;
    std::unordered_map<std::type_index, Entry> _entries;
    bool _sealed = false;
};

}  // namespace engine::di::detail
