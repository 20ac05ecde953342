#pragma once
#include "engine/rx/observable.hpp"
#include "engine/rx/unit.hpp"

namespace rewards {

// How a screen that announced a reward (an ItemReceivedEvent) waits for the player
// to have seen it: the stream emits once, when the announcement has closed.
class IReceivedItemPresenter {
public:
    virtual ~IReceivedItemPresenter() = default;
    virtual engine::rx::Observable<engine::rx::Unit> AnnouncementClosed() const = 0;
};

}  // namespace rewards
