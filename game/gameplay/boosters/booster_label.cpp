/*
 * Builds on the shared text helper and then sets the booster look on the result. The text starts
 * empty, so callers fill it through the returned reference, which the node tree owns.
 */
#include "game/gameplay/boosters/booster_label.hpp"

#include "game/frame/views/view_builder.hpp"

namespace boosters {

engine::ui::Text& AddBoosterLabel(engine::scene::Node& parent, std::string name, float fontSize,
                                  engine::gfx::Vec2 position, engine::gfx::Vec2 box) {
    auto& text = views::AddText(parent, std::move(name), "", fontSize, position, box);
    text.alignment = {engine::ui::HorizontalAlignment::Center, engine::ui::VerticalAlignment::Middle};
    text.color = engine::gfx::Color::Black();
    text.raycastTarget = false;
    return text;
}

}  // namespace boosters
