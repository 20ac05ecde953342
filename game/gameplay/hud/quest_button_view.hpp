#pragma once
// The quest entry button, on the map and in the gameplay HUD; its badge shows while
// a quest can be claimed. Node "<name>" with "questsNotification" and
// "questButtonTutorialArrow".
#include <string>

#include "game/gameplay/hud/badge_button_view.hpp"

namespace hud {

class QuestButtonView final : public BadgeButtonView {
public:
    static QuestButtonView& Create(engine::scene::Node& parent, engine::assets::ArtKit& art, std::string name,
                                   engine::gfx::Vec2 position);

    using BadgeButtonView::BadgeButtonView;
};

}  // namespace hud
