#pragma once
// The game's icons, drawn in the same glossy style as the elements on a
// transparent square: coin, spin, the four boosters, chest, album, settings, shop,
// quests, lock, map, play, close, star, check and slots (a slot machine); and the
// pictures of the booster effects: butterfly, seed, lightning and wave.
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/bitmap.hpp"

namespace engine::assets {

// Every icon name, in a stable order.
const std::vector<std::string>& IconNames();
// The icon `name`, `size` pixels square; nothing for an unknown name.
std::optional<gfx::Bitmap> PaintIcon(const std::string& name, int size);

}  // namespace engine::assets
