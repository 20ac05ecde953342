#pragma once
// A dependency resolved on first use instead of at construction: for objects that
// are expensive or not always needed, and to let two objects reach each other.
//   std::make_shared<PopupService>(engine::di::Lazy<IShopController>(context));
#include <memory>

#include "engine/di/context.hpp"

namespace engine::di {

template <class T>
class Lazy final {
public:
    explicit Lazy(Context& context) : _context(context.weak_from_this()) {}

    // Resolves on the first call and returns the same object ever after; throws
    // ResolveError when the binding is missing or the context has ended first.
    const std::shared_ptr<T>& Get() const {
        if (!_value) _value = Context::Lock(_context)->template Resolve<T>();
        return _value;
    }

private:
    std::weak_ptr<Context> _context;
    mutable std::shared_ptr<T> _value;
};

}  // namespace engine::di
