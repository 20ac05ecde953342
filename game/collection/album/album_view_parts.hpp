#pragma once
// Pieces the album's views are built from, in reference canvas units.
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/color.hpp"
#include "engine/gfx/math.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/vertical_layout_group.hpp"

namespace album {

inline constexpr engine::gfx::Color KAlbumTextColor{0.16f, 0.12f, 0.22f, 1};

// A label centred in its box, in the album's ink unless told.
engine::ui::Text& AddLabel(engine::scene::Node& parent, std::string name, std::string text, float fontSize,
                           engine::gfx::Vec2 position, engine::gfx::Vec2 size,
                           engine::gfx::Color color = KAlbumTextColor);

// A plain colour filling the node's rectangle, not taking taps.
engine::ui::Image& AddFill(engine::scene::Node& node, engine::gfx::Color color);

struct VerticalScroll {
    engine::ui::ScrollRect& scrollRect;
    // "content": its children stacked from the top, centred, the content as tall as they are.
    engine::scene::RectTransform& content;
    engine::ui::VerticalLayoutGroup& layout;
};
// A scroll view "<name>" at `position` of `size`, scrolled by dragging, its scrolls
// animated by `tweens`.
VerticalScroll AddVerticalScroll(engine::scene::Node& parent, engine::assets::ArtKit& art, std::string name,
                                 engine::gfx::Vec2 position, engine::gfx::Vec2 size, engine::tween::TweenManager& tweens);

}  // namespace album
