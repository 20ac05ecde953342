#pragma once
// The pieces the user interface is built from: rounded buttons ("button/green",
// "blue", "orange", "grey"), the panel ("panel/default"), title ribbons
// ("ribbon/default", "ribbon/complete"), the progress bar ("progress/background",
// "progress/fill"), round level markers of a map ("marker/current", "marker/complete",
// "marker/locked"), a soft round particle ("particle/soft"), a link-line segment
// ("line/link"), a cloud puff ("cloud/puff") and the dimmer ("dimmer/black", one
// black pixel that the game stretches and fades). White pieces are meant to be tinted.
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/bitmap.hpp"

namespace engine::assets {

// Every piece id, in a stable order.
const std::vector<std::string>& UiPieceIds();
// The piece with this id at its natural size; nothing for an unknown id.
std::optional<gfx::Bitmap> PaintUiPiece(const std::string& id);

}  // namespace engine::assets
