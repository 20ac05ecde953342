#pragma once
#include "engine/rx/reactive_property.hpp"

namespace album {

// Whether the album holds something to collect: a chapter reward to claim or enough
// duplicate wallpapers to exchange. It lights the album buttons' badges and the
// gameplay HUD's map dot.
class IAlbumNotice {
public:
    virtual ~IAlbumNotice() = default;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& RewardsWaiting() const = 0;
};

}  // namespace album
