#pragma once
// A text in its node's screen rectangle. With `richText` on (the default) the
// string's tags become styled runs (see rich_text.hpp): inline icons from the
// text's sprite atlas, or the shared default atlas whose icon 0 is the coin; sizes;
// colours; bold; links. The renderer draws Arrange()'s pieces with
// RunColor(); LinkAt finds the link under a tap by the same arrangement.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/color.hpp"
#include "engine/gfx/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/sprite_atlas.hpp"
#include "engine/ui/alignment.hpp"
#include "engine/ui/text_arrangement.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/ui/text_run.hpp"

namespace engine::ui {

class Text final : public scene::Component {
public:
    std::string fontId = "default";
    float fontSize = 36;
    gfx::Color color = gfx::Color::White();
    Alignment alignment;
    bool wrap = true;
    bool richText = true;
    bool raycastTarget = false;
    std::shared_ptr<const SpriteAtlas> spriteAtlas;  // none: the default atlas

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    // The runs of the current string, parsed again only when the string, the size
    // or the rich-text switch changed.
    const std::vector<TextRun>& Runs() const;
    const SpriteAtlas* Atlas() const;
    // A run's colour: its own colour with the text's alpha applied, or the text's.
    gfx::Color RunColor(const TextRun& run) const;
    // The runs placed in the node's screen rectangle.
    TextArrangement Arrange(const ITextLayout& layout) const;
    // The id of the link under `screenPoint`, if any.
    std::optional<std::string> LinkAt(gfx::Vec2 screenPoint, const ITextLayout& layout) const;
    std::optional<std::string> LinkAt(gfx::Vec2 screenPoint) const { return LinkAt(screenPoint, DefaultLayout()); }

    // Shared by every text without an atlas of its own; the game sets it at start.
    static void SetDefaultSpriteAtlas(std::shared_ptr<const SpriteAtlas> atlas);
    // The measuring the renderer installs; the fixed-advance layout until then.
    static void SetDefaultLayout(const ITextLayout* layout);
    static const ITextLayout& DefaultLayout();

private:
    std::string _text;
    mutable std::vector<TextRun> _runs;
    mutable std::string _parsedText;
    mutable float _parsedSize = -1;
    mutable bool _parsedRich = false;
};

}  // namespace engine::ui
