#pragma once
#include "engine/rx/reactive_property.hpp"
#include "game/frame/busy/activity_indicator_type.hpp"

namespace busy {

// A full-screen busy indicator shared by everything that waits on the outside
// world. Every Show is one holder and is ended by one Hide: the indicator stays up
// until the last holder has hidden it.
class IActivityIndicatorModel {
public:
    virtual ~IActivityIndicatorModel() = default;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& ShowCommand() const = 0;
    // The look asked for by the latest Show.
    virtual ActivityIndicatorType Type() const = 0;
    virtual void Show(ActivityIndicatorType type) = 0;
    virtual void Hide() = 0;
};

}  // namespace busy
