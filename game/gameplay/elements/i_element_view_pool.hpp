#pragma once
#include "game/gameplay/core/element_model.hpp"

namespace elements {

class ElementView;

class IElementViewPool {
public:
    virtual ~IElementViewPool() = default;
    // The view showing `elementModel`; null while it has none.
    virtual ElementView* GetElementView(const ElementModelPtr& elementModel) const = 0;
};

}  // namespace elements
