#pragma once
#include "game/gameplay/hud/quest_button_controller.hpp"
#include "game/gameplay/hud/scene_button_initializer.hpp"

namespace hud {

using QuestButtonInitializer = SceneButtonInitializer<QuestButtonController, QuestButtonView>;

}  // namespace hud
