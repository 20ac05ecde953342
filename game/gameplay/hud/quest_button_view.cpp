#include "game/gameplay/hud/quest_button_view.hpp"

#include "game/frame/views/view_builder.hpp"
#include "game/gameplay/hud/notification_dot.hpp"
#include "game/gameplay/hud/tutorial_lift.hpp"

namespace hud {

QuestButtonView& QuestButtonView::Create(engine::scene::Node& parent, engine::assets::ArtKit& art, std::string name,
                                         engine::gfx::Vec2 position) {
    auto& button = views::AddIconButton(parent, art, std::move(name), "icon/quests", position, {160, 160});
    auto& node = button.GetNode();
    auto& canvas = AddLiftCanvas(node);
    auto& notification = AddNotificationDot(node, art, "questsNotification");
    auto& arrow = AddTutorialArrow(node, art, "questButtonTutorialArrow", {0, 150});
    node.SetActive(false);
    return node.AddComponent<QuestButtonView>(button, notification, canvas, arrow);
}

void QuestButtonView::SetOverrideSorting(bool lifted) { SetLifted(_canvas, _tutorialArrow, lifted); }

}  // namespace hud
