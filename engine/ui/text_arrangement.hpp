#pragma once
// Places styled runs in a box: lines break at "\n" and, with wrapping on, before a
// word that would cross the box's right edge (a word longer than the box keeps a
// line of its own and overflows). Runs with no space between them form one word, so
// "<sprite index=0>100" never splits. Lines align left, centre or right and the
// block top, middle or bottom; runs of different sizes share their line's bottom.
// The renderer draws the pieces; hit tests read the same pieces, so what the player
// sees is what a tap finds.
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/math.hpp"
#include "engine/ui/sprite_atlas.hpp"
#include "engine/ui/alignment.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/ui/text_run.hpp"

namespace engine::ui {

struct PlacedRun {
    size_t runIndex = 0;  // into the runs that were arranged
    std::string text;     // empty for an inline sprite
    gfx::Rect rect;       // in the box's space, y down
};

struct TextArrangement {
    std::vector<PlacedRun> pieces;
    gfx::Vec2 size;  // the widest line and the height of all lines
};

struct TextArrangeSettings {
    std::string_view fontId;
    gfx::Rect box;
    Alignment alignment;
    bool wrap = true;
    const SpriteAtlas* atlas = nullptr;  // gives inline icons their aspect; square without
};

TextArrangement ArrangeText(const std::vector<TextRun>& runs, const ITextLayout& layout,
                            const TextArrangeSettings& settings);

}  // namespace engine::ui
