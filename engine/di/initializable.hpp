#pragma once

namespace engine::di {

// Initialize runs once when the object's context starts, in binding order, after
// every object with a hook in that context has been created.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace engine::di
