#pragma once
// A view that its controller makes on first use: the context's Lazy, what the
// controller wires once the view exists, and from then on a weak handle, since the
// view lives under the persistent root and may be destroyed before the controller.
#include <functional>
#include <memory>
#include <utility>

#include "engine/di/lazy.hpp"

namespace views {

template <class TView>
class LazyView final {
public:
    using OnMade = std::function<void(TView&)>;

    explicit LazyView(engine::di::Lazy<TView> lazy, OnMade onMade = {})
        : _lazy(std::move(lazy)), _onMade(std::move(onMade)) {}

    // The view, made and wired on the first call; null once it is destroyed.
    std::shared_ptr<TView> Get() {
        if (!_made) {
            _made = true;
            auto view = _lazy.Get();
            _view = view;
            if (_onMade) _onMade(*view);
        }
        return IfMade();
    }

    // The view when it has been made and still stands; never makes it.
    std::shared_ptr<TView> IfMade() const {
        auto view = _view.lock();
        return view && !view->IsDestroyed() ? view : nullptr;
    }

private:
    engine::di::Lazy<TView> _lazy;
    OnMade _onMade;
    bool _made = false;
    std::weak_ptr<TView> _view;
};

}  // namespace views
