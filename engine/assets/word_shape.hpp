#pragma once
// Capital words drawn as round strokes, so the art kit can letter its pictures
// (the praise after a long chain) without a font file and stay identical on every
// machine.
#include <string_view>

#include "engine/assets/shape.hpp"

namespace engine::assets {

// The letters of `word` that the kit knows (A C E G I M N O P R S T U W and "!";
// others are left as gaps), centred on `center`, `height` tall.
Shape WordShape(std::string_view word, gfx::Vec2 center, float height, float strokeWidth);

}  // namespace engine::assets
