#pragma once
#include "engine/rx/reactive_property.hpp"

// Not "pause": POSIX declares a global pause() that a namespace cannot share a name with.
namespace pausing {

// The one switch of game time: paused means the time scale is 0.
class IPauseService {
public:
    virtual ~IPauseService() = default;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& Paused() const = 0;
    virtual void Pause() = 0;
    virtual void Unpause() = 0;
};

}  // namespace pausing
