/*
 * Shows or hides the camera by switching its whole node on or off.
 */
#include "game/gameplay/gameplay_scene/game_camera_view.hpp"

#include "engine/scene/node.hpp"

namespace gameplay_scene {

void GameCameraView::SetVisible(bool visible) { GetNode().SetActive(visible); }

}  // namespace gameplay_scene
