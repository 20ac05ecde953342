#pragma once
// Builds the gameplay scene (scene 4) in code: its camera, the level's picture
// behind the board, the board and the parent of the pooled element views, then its
// dependency-injection context under the game context. Node names:
// "GameCameraView", "BackgroundView" (with "backgroundImage"), "BoardView" (with
// "spriteRenderer" and "outlineRenderer") and "Elements", whose element views are
// named after the cell they belong to, "ElementView_<x>_<y>"; a tap goes to
// "ElementView_<x>_<y>/elementSprite"; the HUD's canvases "GameplayHudView" (goal
// badge "targetProgressView", the bottom row "safeArea/hudCanvasGroup/upgradeButton"
// and the booster buttons "safeArea/boosterCanvasGroup/BoosterView_<Type>") and
// "HudView" (the top bar "safeArea/mapButton", "safeArea/coinsView"), whose
// "safeArea" keeps clear of a notch and a home bar; and "Boosters", under which
// the booster use overlay "BoosterUseOverlayView" (with "useButton"), the buy popup
// "BuyBoosterPopupView" (with "buyButton" and "closeButton") and the booster
// effects live.
#include "engine/di/context.hpp"
#include "engine/scene/node.hpp"

namespace gameplay_scene {

// World units: the camera shows 100 reference pixels per unit.
constexpr float KCameraSize = 9.6f;
constexpr float KBoardSize = 10.2f;
constexpr float KBoardCentreY = -1.2f;

// The scene's content under `root` and its bindings in `context`, a child of the
// game context that the caller starts.
void InstallGameplayScene(engine::di::Context& context, engine::scene::Node& root);

}  // namespace gameplay_scene
