#pragma once
// The album's entry button, on the map and on the slot machine's screen; its badge
// shows while the album holds a reward to collect, and the wallpapers tutorial
// lifts it above the map's overlay. Node "<name>" with "albumNotification" and
// "albumButtonTutorialArrow".
#include <string>

#include "engine/di/factory.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/hud/badge_button_view.hpp"

namespace hud {

class AlbumButtonView final : public BadgeButtonView {
public:
    static AlbumButtonView& Create(engine::scene::Node& parent, engine::assets::ArtKit& art, std::string name,
                                   engine::gfx::Vec2 position);

    using BadgeButtonView::BadgeButtonView;
};

// What wires an album button; the album gives it, so that the scenes placing one
// need not know the album.
class IAlbumButtonController {
public:
    virtual ~IAlbumButtonController() = default;
};
using AlbumButtonFactory = engine::di::Factory<IAlbumButtonController, AlbumButtonView&, lifetime::IDisposer&>;

}  // namespace hud
