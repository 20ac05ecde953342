#pragma once
// The gameplay scene's context (scene 4), as far as the game has it: the scene's
// views, the board model, chain selection with its sounds and vibration, element
// models, controllers and their pooled views, the board and camera controllers, the
// goal banner, the level-up effects, the slot machine, and last the scene's start-up. Everything else it needs (save file,
// tutorial state, level progress, animation registry, pause, screen transitions,
// audio, vibration, tweens, art kit, asset loader, the goal banner's view pool,
// configuration) comes from the game and application contexts above it.
#include <memory>

#include "engine/di/installer.hpp"
#include "engine/scene/node.hpp"
#include "game/gameplay/board/board_view.hpp"
#include "game/gameplay/elements/element_view.hpp"
#include "game/gameplay/gameplay_scene/background_view.hpp"
#include "game/gameplay/gameplay_scene/game_camera_view.hpp"
#include "game/gameplay/hud/hud_installer.hpp"

namespace gameplay_scene {

struct GameplaySceneViews {
    std::shared_ptr<GameCameraView> cameraView;
    std::shared_ptr<BackgroundView> backgroundView;
    std::shared_ptr<board::BoardView> boardView;
    // Where pooled element views live.
    std::shared_ptr<engine::scene::Node> elementsParent;
    elements::ElementViewLook elementViewLook;
    hud::HudViews hud;
    // Where the level-up effects play, in the board's world.
    std::shared_ptr<engine::scene::Node> effectsParent;
    // Where the tutorials' finger, mascot and overlay are made on first use.
    std::shared_ptr<engine::scene::Node> tutorialParent;
    // Where the slot machine screen is built on its first show.
    std::shared_ptr<engine::scene::Node> slotMachineParent;
    // Where the boosters' overlay, popup and effect views live.
    std::shared_ptr<engine::scene::Node> boosterViewsParent;
};

class GameplaySceneInstaller final : public engine::di::Installer {
public:
    static constexpr const char* KElementsGroup = "Elements";
    static constexpr const char* KSlotMachineGroup = "SlotMachine";
    static constexpr const char* KEffectsGroup = "Effects";
    static constexpr const char* KTutorialGroup = "Tutorial";

    explicit GameplaySceneInstaller(GameplaySceneViews views) : _views(std::move(views)) {}

    void InstallBindings(engine::di::Context& context) override;

private:
    GameplaySceneViews _views;
};

}  // namespace gameplay_scene
