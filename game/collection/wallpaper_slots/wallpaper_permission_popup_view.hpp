#pragma once
#include <memory>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "game/frame/popups/abstract_popup_view.hpp"

namespace wallpaper_slots {

// Writing to the photo gallery is denied: why the wallpaper was not saved, the
// "settingsButton" that leads to the app's settings and the "cancelButton".
class WallpaperPermissionPopupView final : public popups::AbstractPopupView {
public:
    static constexpr int KSortingOrder = 700;

    // Root "WallpaperPermissionPopupView".
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    engine::ui::Button& SettingsButton() const { return *_settingsButton.lock(); }

private:
    std::weak_ptr<engine::ui::Button> _settingsButton;
};

}  // namespace wallpaper_slots
