#pragma once
// Makes objects that need arguments only known at run time, plus injected
// dependencies. Typical use, a nested alias:
//   class ElementModel { public: using Factory = engine::di::Factory<ElementModel, int, CellCoord>; };
//   context.BindFactory<ElementModel::Factory>([](Context& c, int level, CellCoord cell) {
//       return std::make_shared<ElementModel>(level, cell, c.Resolve<IElementsConfig>());
//   });
#include <functional>
#include <memory>
#include <utility>

#include "engine/di/context.hpp"

namespace engine::di {

template <class T, class... Args>
class Factory final {
public:
    using Product = T;
    using CreateFunction = std::function<std::shared_ptr<T>(Context&, Args...)>;

    // Creations resolve from `context`, the one the factory is bound in.
    Factory(Context& context, CreateFunction create) : _context(context.weak_from_this()), _create(std::move(create)) {}
    Factory(const Factory&) = delete;
    Factory& operator=(const Factory&) = delete;

    // Throws ResolveError once the factory's context has ended.
    std::shared_ptr<T> Create(Args... args) const {
        auto context = Context::Lock(_context);
        return _create(*context, std::forward<Args>(args)...);
    }

private:
    std::weak_ptr<Context> _context;
    CreateFunction _create;
};

}  // namespace engine::di
