/*
 * Passes the quest icon and child node names to the shared Build, then attaches the view to the
 * node of the button it returns.
 */
#include "game/gameplay/hud/quest_button_view.hpp"

namespace hud {

QuestButtonView& QuestButtonView::Create(engine::scene::Node& parent, engine::assets::ArtKit& art, std::string name,
                                         engine::gfx::Vec2 position) {
    const auto parts =
        Build(parent, art, std::move(name), position, {"icon/quests", "questsNotification", "questButtonTutorialArrow"});
    return parts.button.GetNode().AddComponent<QuestButtonView>(parts);
}

}  // namespace hud
