/*
 * Builds the shared badge button with the album's icon and child names, then puts an
 * AlbumButtonView on the button's own node.
 */
#include "game/gameplay/hud/album_button_view.hpp"

namespace hud {

AlbumButtonView& AlbumButtonView::Create(engine::scene::Node& parent, engine::assets::ArtKit& art, std::string name,
                                         engine::gfx::Vec2 position) {
    const auto parts =
        Build(parent, art, std::move(name), position, {"icon/album", "albumNotification", "albumButtonTutorialArrow"});
    return parts.button.GetNode().AddComponent<AlbumButtonView>(parts);
}

}  // namespace hud
