#pragma once
// The slot machine's pictures, in the glossy style of the elements: the reel
// symbols "slot/coinSmall", "slot/coinBig", "slot/booster", "slot/upgrade",
// "slot/chest" and "slot/spin", each `symbolSize` pixels square and with a twin
// smeared along the reel for a spinning column ("slot/<symbol>/blurred"); the
// machine's frame with its see-through window and reel dividers ("slot/machine"),
// the drum behind the window ("slot/reels") and the screen's backdrop
// ("slot/background", meant to be stretched).
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/scenery_art.hpp"
#include "engine/gfx/bitmap.hpp"

namespace engine::assets {

// Every slot picture id, in a stable order.
const std::vector<std::string>& SlotArtIds();
// The picture with this id; nothing for an unknown id.
std::optional<gfx::Bitmap> PaintSlotPiece(const std::string& id, int symbolSize);
// Its size, known before it is painted; nothing for an unknown id.
std::optional<PictureSize> SlotPieceSize(const std::string& id, int symbolSize);

// The frame's window, in the frame picture's pixels from its top-left corner.
struct SlotMachineLayout {
    static constexpr int KWidth = 1000;
    static constexpr int KHeight = 1000;
    static constexpr int KWindowX = 80;
    static constexpr int KWindowY = 200;
    static constexpr int KWindowWidth = 840;
    static constexpr int KWindowHeight = 600;
};

}  // namespace engine::assets
