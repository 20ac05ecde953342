#pragma once
// The quest entry button, on the map and in the gameplay HUD: the quests icon on a
// button, a badge while a quest can be claimed, and a canvas of its own that the
// quests tutorial lifts above its overlay, with an arrow. Node "<name>" with
// "questsNotification" and "questButtonTutorialArrow".
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"

namespace hud {

class QuestButtonView final : public engine::scene::Component {
public:
    static QuestButtonView& Create(engine::scene::Node& parent, engine::assets::ArtKit& art, std::string name,
                                   engine::gfx::Vec2 position);

    QuestButtonView(engine::ui::Button& button, engine::scene::Node& notification, engine::scene::Canvas& canvas,
                    engine::scene::Node& tutorialArrow)
        : _button(button), _notification(notification), _canvas(canvas), _tutorialArrow(tutorialArrow) {}

    engine::ui::Button& Button() const { return _button; }
    void SetButtonVisible(bool visible) { _button.GetNode().SetActive(visible); }
    void SetNotificationVisible(bool visible) { _notification.SetActive(visible); }
    void SetOverrideSorting(bool lifted);

private:
    engine::ui::Button& _button;
    engine::scene::Node& _notification;
    engine::scene::Canvas& _canvas;
    engine::scene::Node& _tutorialArrow;
};

}  // namespace hud
