#pragma once
// The fluent tail of a binding: which types it is found under and whether child
// contexts get their own copy.
//   context.Bind<SlotModel>(create).As<ISlotModel, ISlotsReader>().AsSelf();
#include <stdexcept>
#include <type_traits>
#include <typeindex>

#include "engine/di/binding.hpp"
#include "engine/di/binding_table.hpp"
#include "engine/di/type_name.hpp"

namespace engine::di {

template <class T>
class BindingBuilder final {
public:
    BindingBuilder(detail::BindingTable& table, detail::Binding& binding) : _table(table), _binding(binding) {}

    // Found under each of the interfaces `Is` (T must derive from each).
    template <class... Is>
    BindingBuilder& As() {
        static_assert(sizeof...(Is) > 0, "As<> needs at least one type");
        static_assert(((std::is_same_v<Is, T> || std::is_base_of_v<Is, T>) && ...),
                      "an object can only be bound as its own type or a base");
        (_table.AddKey(_binding, detail::BindingKey{typeid(Is), TypeName<Is>(), &detail::UpcastTo<T, Is>}), ...);
        return *this;
    }

    BindingBuilder& AsSelf() { return As<T>(); }

    // Every child context created afterwards makes an object of its own from this binding.
    BindingBuilder& CopyIntoChildren() {
        if (!_binding.create) throw std::logic_error("An existing " + _binding.name + " cannot be copied into children");
        _binding.copyIntoChildren = true;
        return *this;
    }

private:
    detail::BindingTable& _table;
    detail::Binding& _binding;
};

}  // namespace engine::di
