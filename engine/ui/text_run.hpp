#pragma once
// One stretch of text with a single style, as the rich-text parser produces it: a
// piece of text, or an inline sprite when `spriteIndex` is set.
#include <optional>
#include <string>

#include "engine/gfx/color.hpp"

namespace engine::ui {

struct TextRun {
    std::string text;
    int spriteIndex = -1;               // >= 0: an icon of the text's sprite atlas, no text
    float fontSize = 0;                 // resolved from the text's own size and <size> tags
    std::optional<gfx::Color> color;    // none: the text's own colour
    bool bold = false;
    std::string link;                   // empty: not part of a link

    bool IsSprite() const { return spriteIndex >= 0; }
    bool SameStyle(const TextRun& other) const {
        return fontSize == other.fontSize && color == other.color && bold == other.bold && link == other.link;
    }
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

}  // namespace engine::ui
