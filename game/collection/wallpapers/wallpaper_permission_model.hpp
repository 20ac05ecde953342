#pragma once
// Asks for the popup that explains a denied photo-gallery permission.
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"

namespace wallpapers {

class IWallpaperPermissionModel {
public:
    virtual ~IWallpaperPermissionModel() = default;
    virtual engine::rx::Subject<engine::rx::Unit>& OpenPermissionPopup() = 0;
};

class WallpaperPermissionModel final : public IWallpaperPermissionModel {
public:
    engine::rx::Subject<engine::rx::Unit>& OpenPermissionPopup() override { return _openPermissionPopup; }

private:
    engine::rx::Subject<engine::rx::Unit> _openPermissionPopup;
};

}  // namespace wallpapers
