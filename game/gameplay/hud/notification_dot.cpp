/*
 * Builds the red dot from a soft particle sprite on a 44-unit square, ignoring raycasts so that
 * clicks reach the button beneath it.
 */
#include "game/gameplay/hud/notification_dot.hpp"

#include "game/frame/views/view_builder.hpp"

namespace hud {

engine::scene::Node& AddNotificationDot(engine::scene::Node& button, engine::assets::ArtKit& art, std::string name) {
    auto& dot = views::AddRect(button, std::move(name), {55, 55}, {44, 44}).GetNode();
    views::AddImage(dot, art, "particle/soft", engine::gfx::Color::FromRgb(0xE8412C)).raycastTarget = false;
    dot.SetActive(false);
    return dot;
}

}  // namespace hud
