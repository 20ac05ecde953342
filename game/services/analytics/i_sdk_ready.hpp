#pragma once
#include "engine/rx/reactive_property.hpp"

namespace analytics {

// Whether an SDK has started; it turns true once and stays so.
class ISdkReady {
public:
    virtual ~ISdkReady() = default;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& Initialized() const = 0;
};

}  // namespace analytics
