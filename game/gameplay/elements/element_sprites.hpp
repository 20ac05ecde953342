#pragma once
// The picture of each element level: the level's sprite id from the elements
// configuration, drawn by the art kit (which caches it) at the width the board
// shows it (the kit's own size for 0).
#include "engine/assets/art_kit.hpp"
#include "engine/gfx/sprite.hpp"
#include "game/gameplay/config/elements_config.hpp"

namespace elements {

class ElementSprites final {
public:
    ElementSprites(const configs::ElementsConfig& elementsConfig, engine::assets::ArtKit& artKit, int width = 0)
        : _elementsConfig(elementsConfig), _artKit(artKit), _width(width) {}

    // An invalid sprite, with an error in the log, when the kit cannot draw the id.
    engine::gfx::Sprite GetElementSprite(int level);

private:
    const configs::ElementsConfig& _elementsConfig;
    engine::assets::ArtKit& _artKit;
    int _width;
};

}  // namespace elements
