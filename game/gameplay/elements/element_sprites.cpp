/*
 * Resolves a level to a sprite id and then to a picture; an empty answer from the kit becomes a
 * logged error and a default sprite.
 */
#include "game/gameplay/elements/element_sprites.hpp"

#include "engine/platform/log.hpp"

namespace elements {

engine::gfx::Sprite ElementSprites::GetElementSprite(int level) {
    const std::string& id = _elementsConfig.GetElementSprite(level).Id();
    if (auto sprite = _artKit.Sprite(id, _width)) return *sprite;
    engine::platform::Log::Error("No picture for element level " + std::to_string(level) + " (\"" + id + "\")");
    return {};
}

}  // namespace elements
