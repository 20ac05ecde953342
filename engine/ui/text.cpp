/*
 * Parses a string into styled runs, arranges them in the node's screen rectangle and finds links
 * in the resulting pieces. Arrange and LinkAt both read the parse cached by Runs, so a piece's
 * runIndex refers to the same list. Two process-wide slots supply the atlas or layout when none is
 * given.
 */
#include "engine/ui/text.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/ui/fixed_advance_text_layout.hpp"
#include "engine/ui/rich_text.hpp"

namespace engine::ui {

namespace {

// Process-wide settings of a single-threaded game.
std::shared_ptr<const SpriteAtlas>& DefaultAtlasSlot() {
    static std::shared_ptr<const SpriteAtlas> atlas;
    return atlas;
}

const ITextLayout*& DefaultLayoutSlot() {
    static const ITextLayout* layout = nullptr;
    return layout;
}

}  // namespace

const std::vector<TextRun>& Text::Runs() const {
    // Font size and the rich-text switch are public fields with no setter to flag a change, so the
    // cache compares its inputs instead. A later reparse replaces the contents behind the returned
    // reference.
    if (_parsedText != _text || _parsedSize != fontSize || _parsedRich != richText) {
        _runs = richText ? ParseRichText(_text, fontSize) : PlainTextRuns(_text, fontSize);
        _parsedText = _text;
        _parsedSize = fontSize;
        _parsedRich = richText;
    }
    return _runs;
}

const SpriteAtlas* Text::Atlas() const { return spriteAtlas ? spriteAtlas.get() : DefaultAtlasSlot().get(); }

gfx::Color Text::RunColor(const TextRun& run) const {
    if (!run.color) return color;
    // A run alpha of 0.5 in a text at 0.5 draws at 0.25.
    return run.color->WithAlpha(run.color->a * color.a);
}

TextArrangement Text::Arrange(const ITextLayout& layout) const {
    return ArrangeText(Runs(), layout,
                       {fontId, scene::RectTransform::ScreenRectOf(GetNode()), alignment, wrap, Atlas()});
}

std::optional<std::string> Text::LinkAt(gfx::Vec2 screenPoint, const ITextLayout& layout) const {
    const TextArrangement arrangement = Arrange(layout);
    const std::vector<TextRun>& runs = Runs();
    for (const PlacedRun& piece : arrangement.pieces) {
        const std::string& link = runs[piece.runIndex].link;
        if (!link.empty() && piece.rect.Contains(screenPoint)) return link;
    }
    return std::nullopt;
}

void Text::SetDefaultSpriteAtlas(std::shared_ptr<const SpriteAtlas> atlas) { DefaultAtlasSlot() = std::move(atlas); }

// Only the pointer is kept, so the layout must outlive its use here; null brings back the
// fallback.
void Text::SetDefaultLayout(const ITextLayout* layout) { DefaultLayoutSlot() = layout; }

const ITextLayout& Text::DefaultLayout() {
    static const FixedAdvanceTextLayout fallback;
    const ITextLayout* layout = DefaultLayoutSlot();
    return layout ? *layout : fallback;
}

}  // namespace engine::ui
