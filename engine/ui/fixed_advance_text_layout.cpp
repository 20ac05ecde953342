#include "engine/ui/fixed_advance_text_layout.hpp"

namespace engine::ui {

gfx::Vec2 FixedAdvanceTextLayout::Measure(std::string_view, float fontSize, bool, std::string_view text) const {
    int codePoints = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++codePoints;  // continuation bytes belong to the previous code point
    return {static_cast<float>(codePoints) * fontSize * KAdvancePerSize, fontSize * KLineHeightPerSize};
}

}  // namespace engine::ui
