/*
 * Assembles the button, its lift canvas, badge and arrow under one node, and raises or lowers that
 * canvas together with the arrow.
 */
#include "game/gameplay/hud/badge_button_view.hpp"

#include "game/frame/views/view_builder.hpp"
#include "game/gameplay/hud/notification_dot.hpp"
#include "game/gameplay/hud/tutorial_lift.hpp"

namespace hud {

BadgeButtonView::Parts BadgeButtonView::Build(engine::scene::Node& parent, engine::assets::ArtKit& art,
                                              std::string name, engine::gfx::Vec2 position, const Look& look) {
    auto& button = views::AddIconButton(parent, art, std::move(name), look.icon, position, {160, 160});
    auto& node = button.GetNode();
    auto& canvas = AddLiftCanvas(node);
    auto& notification = AddNotificationDot(node, art, look.notificationName);
    auto& arrow = AddTutorialArrow(node, art, look.arrowName, {0, 150});
    node.SetActive(false);
    // These refer to components inside the parent's tree; Build adds no BadgeButtonView itself,
    // which is left to the derived kind's Create.
    return {button, notification, canvas, arrow};
}

void BadgeButtonView::SetOverrideSorting(bool lifted) { SetLifted(_parts.canvas, _parts.tutorialArrow, lifted); }

}  // namespace hud
