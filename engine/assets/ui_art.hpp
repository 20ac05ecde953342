#pragma once
// The pieces the user interface is built from: rounded buttons ("button/green",
// "blue", "orange", "grey"), the panel ("panel/default"), title ribbons
// ("ribbon/default", "ribbon/complete"), the progress bar ("progress/background",
// "progress/fill"), round level markers of a map ("marker/current", "marker/complete",
// "marker/locked"), a soft round particle ("particle/soft"), a link-line segment
// ("line/link"), a cloud puff ("cloud/puff"), the board's tray with its lit cells
// and its rim ("board/tray", "board/outline") and the dimmer ("dimmer/black", one
// black pixel that the game stretches and fades). White pieces are meant to be
// tinted. Each has a natural size and is painted at any width in its proportions.
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/canvas.hpp"
#include "engine/assets/scenery_art.hpp"
#include "engine/gfx/bitmap.hpp"

namespace engine::assets {

// Every piece id, in a stable order.
const std::vector<std::string>& UiPieceIds();
// The natural size of the piece; nothing for an unknown id.
std::optional<PictureSize> UiPieceSize(const std::string& id);
// The piece `width` pixels wide (its natural size for 0), or the rows of `band` of
// it; nothing for an unknown id.
std::optional<gfx::Bitmap> PaintUiPiece(const std::string& id, int width = 0, RowBand band = {});

}  // namespace engine::assets
