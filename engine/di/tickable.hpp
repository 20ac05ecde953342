#pragma once

namespace engine::di {

// Tick runs once per frame while the object's context is started and not ended,
// in binding order.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

}  // namespace engine::di
