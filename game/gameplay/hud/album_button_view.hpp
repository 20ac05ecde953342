#pragma once
// The album's entry button, on the map and on the slot machine's screen: the album
// icon on a button, a badge while the album holds a reward to collect, and a canvas
// of its own that the wallpapers tutorial lifts above the map's overlay, with an
// arrow. Node "<name>" with "albumNotification" and "albumButtonTutorialArrow".
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/di/factory.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "game/frame/lifetime/disposer.hpp"

namespace hud {

class AlbumButtonView final : public engine::scene::Component {
public:
    // Hidden until the album unlocks.
    static AlbumButtonView& Create(engine::scene::Node& parent, engine::assets::ArtKit& art, std::string name,
                                   engine::gfx::Vec2 position);

    AlbumButtonView(engine::ui::Button& button, engine::scene::Node& notification, engine::scene::Canvas& canvas,
                    engine::scene::Node& tutorialArrow)
        : _button(button), _notification(notification), _canvas(canvas), _tutorialArrow(tutorialArrow) {}

    engine::ui::Button& Button() const { return _button; }
    void SetButtonVisible(bool visible) { _button.GetNode().SetActive(visible); }
    void SetNotificationVisible(bool visible) { _notification.SetActive(visible); }
    void SetOverrideSorting(bool lifted);

private:
    engine::ui::Button& _button;
    engine::scene::Node& _notification;
    engine::scene::Canvas& _canvas;
    engine::scene::Node& _tutorialArrow;
};

// What wires an album button; the album gives it, so that the scenes placing one
// need not know the album.
class IAlbumButtonController {
public:
    virtual ~IAlbumButtonController() = default;
};
using AlbumButtonFactory = engine::di::Factory<IAlbumButtonController, AlbumButtonView&, lifetime::IDisposer&>;

}  // namespace hud
