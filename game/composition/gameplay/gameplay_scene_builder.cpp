/*
 * Creates the camera first, because the background is built from it and the scale of the board and
 * the element pictures is read from it. The remaining nodes are mostly empty parents for views
 * made later. All of them are gathered into one views struct and handed to the installer, which
 * does the binding. The context must already resolve the art kit and the tween manager, since both
 * are used before that installer runs.
 */
#include "game/composition/gameplay/gameplay_scene_builder.hpp"

#include "engine/assets/art_kit.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/weak_handle.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/composition/gameplay/gameplay_scene_installer.hpp"
#include "game/frame/screen/camera_aspect_ratio_fixer.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/gameplay/board/board.hpp"

namespace gameplay_scene {

namespace {

// A picture the kit can't supply becomes a default Sprite, so building the scene goes on without
// it. A width of 0 is passed on to the kit as it is.
engine::gfx::Sprite ArtSprite(engine::assets::ArtKit& artKit, const std::string& id, int width = 0) {
    return artKit.Sprite(id, width).value_or(engine::gfx::Sprite{});
}

}  // namespace

void InstallGameplayScene(engine::di::Context& context, engine::scene::Node& root) {
    auto cameraNode = root.CreateChild("GameCameraView");
    cameraNode->GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraNode->AddComponent<engine::scene::Camera>();
    camera.orthographicSize = KCameraSize;
    camera.backgroundColor = engine::gfx::Color::FromRgb(0x6E8FD8);
    auto& cameraView = cameraNode->AddComponent<GameCameraView>(camera);
    cameraNode->AddComponent<screen::CameraAspectRatioFixer>();

    // Behind the board, filling what the game camera shows.
    auto backgroundNode = BackgroundView::Create(camera);
    root.AddChild(backgroundNode);
    auto* backgroundView = backgroundNode->GetComponent<BackgroundView>();

    auto& artKit = *context.Resolve<engine::assets::ArtKit>();
    // Read once and given to both the board and the element look, so the two are drawn at the same
    // scale.
    const float pixelsPerUnit = camera.PixelsPerUnit();
    auto boardNode = board::BoardView::Create(artKit, KBoardSize, pixelsPerUnit);
    boardNode->GetTransform().SetPosition({0, KBoardCentreY, 0});
    root.AddChild(boardNode);
    auto* boardView = boardNode->GetComponent<board::BoardView>();

    auto elements = root.CreateChild(GameplaySceneInstaller::KElementsGroup);
    elements::ElementViewLook look;
    // Nine tenths of a cell, which leaves a gap between neighbours. With 5 cells a side, a cell is
    // 10.2 / 5 = 2.04 units and the picture 1.836.
    look.pictureSize = KBoardSize / board::Board::Size * 0.9f;
    look.pixelsPerUnit = pixelsPerUnit;
    // Needs pictureSize and pixelsPerUnit to be set already. The extra factor makes this picture's
    // width follow backgroundScale, not just the element's own size.
    look.background = ArtSprite(artKit, "particle/soft", look.PixelsAcross(look.pictureSize * look.backgroundScale));
    look.trail = ArtSprite(artKit, "particle/soft");
    auto effects = root.CreateChild(GameplaySceneInstaller::KEffectsGroup);
    auto hudViews = hud::CreateHudViews(root, artKit, *context.Resolve<engine::tween::TweenManager>());
    // The frame around the board moves with it when the camera pans to the slot machine.
    views::ShowThroughCamera(hudViews.gameplayHudView->GetNode(), camera, {0, 0, 0});
    auto tutorial = root.CreateChild(GameplaySceneInstaller::KTutorialGroup);
    auto slotMachineParent = root.CreateChild(GameplaySceneInstaller::KSlotMachineGroup);
    auto boosterViews = root.CreateChild("Boosters");

    // The values are matched to the struct's fields by position. The last four are all parent
    // nodes, so swapping two of them would still compile and put views under the wrong parent.
    // hudViews is moved away here, so anything that needs it has to come earlier.
    context.Install(GameplaySceneInstaller({engine::scene::SharedOf(cameraView), engine::scene::SharedOf(*backgroundView),
                                            engine::scene::SharedOf(*boardView), elements, look, std::move(hudViews),
                                            effects, tutorial, slotMachineParent, boosterViews}));
}

}  // namespace gameplay_scene
