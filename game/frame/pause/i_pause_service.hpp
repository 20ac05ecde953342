#pragma once
#include "engine/rx/reactive_property.hpp"

// Not "pause": POSIX declares a global pause() that a namespace cannot share a name with.
namespace pausing {

// The one switch of game time: paused means the time scale is 0. While the game
// runs, time goes at its speed, normally 1; slower speeds are for looking closely.
class IPauseService {
public:
    static constexpr double KMinimumTimeScale = 0.1;
    static constexpr double KMaximumTimeScale = 1.0;

    virtual ~IPauseService() = default;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& Paused() const = 0;
    virtual void Pause() = 0;
    virtual void Unpause() = 0;
    // The speed of time while the game runs, within the two bounds above.
    virtual const engine::rx::IReadOnlyReactiveProperty<double>& TimeScale() const = 0;
    // Takes the nearest speed within the bounds; fixed updates keep 60 a second of real time.
    virtual void SetTimeScale(double scale) = 0;
};

}  // namespace pausing
