#include "game/gameplay/hud/album_button_view.hpp"

#include "game/frame/views/view_builder.hpp"
#include "game/gameplay/hud/notification_dot.hpp"
#include "game/gameplay/hud/tutorial_lift.hpp"

namespace hud {

AlbumButtonView& AlbumButtonView::Create(engine::scene::Node& parent, engine::assets::ArtKit& art, std::string name,
                                         engine::gfx::Vec2 position) {
    auto& button = views::AddIconButton(parent, art, std::move(name), "icon/album", position, {160, 160});
    auto& node = button.GetNode();
    auto& canvas = AddLiftCanvas(node);
    auto& notification = AddNotificationDot(node, art, "albumNotification");
    auto& arrow = AddTutorialArrow(node, art, "albumButtonTutorialArrow", {0, 150});
    arrow.GetTransform().SetLocalRotation(-90);  // pointing down at the button
    node.SetActive(false);
    return node.AddComponent<AlbumButtonView>(button, notification, canvas, arrow);
}

void AlbumButtonView::SetOverrideSorting(bool lifted) { SetLifted(_canvas, _tutorialArrow, lifted); }

}  // namespace hud
