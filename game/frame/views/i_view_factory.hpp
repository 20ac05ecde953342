#pragma once
#include <memory>

#include "engine/scene/node.hpp"
#include "game/frame/lifetime/disposer.hpp"

namespace views {

// Views made from a template on demand; each is destroyed once when the scope that
// asked for it ends.
template <class TView>
class IViewFactory {
public:
    virtual ~IViewFactory() = default;
    virtual std::shared_ptr<TView> Instantiate(lifetime::IDisposer& disposer) = 0;
    virtual std::shared_ptr<TView> Instantiate(lifetime::IDisposer& disposer, bool visible) = 0;
    virtual std::shared_ptr<TView> Instantiate(lifetime::IDisposer& disposer, engine::scene::Node& parent) = 0;
    virtual std::shared_ptr<TView> Instantiate(lifetime::IDisposer& disposer, engine::scene::Node& parent,
                                               bool visible) = 0;
};

}  // namespace views
