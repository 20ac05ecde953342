#pragma once

namespace views {

// A pooled view that implements this is reset each time it leaves its pool.
class IPooledView {
public:
    virtual ~IPooledView() = default;
    virtual void ResetView() = 0;
};

}  // namespace views
