#include "game/gameplay/tutorial_presenters/tutorial_presenters_installer.hpp"

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/frame/views/view_parts.hpp"
#include "game/gameplay/board/board_view.hpp"
#include "game/gameplay/core/i_slot_model.hpp"
#include "game/gameplay/gameplay_scene/game_camera_view.hpp"
#include "game/gameplay/tutorial_presenters/connect_tutorial_controller.hpp"
#include "game/gameplay/tutorial_presenters/game_tutorial_overlay_controller.hpp"

namespace tutorial_presenters {

using engine::di::Context;

namespace {

// Below the board, clear of the cells the finger points at.
constexpr engine::gfx::Vec2 KConnectMascotPosition{370, -800};

// Where the connect tutorial's chains run, in the canvas units of a view drawn
// through `camera` at the world's origin.
ConnectTutorialView::FingerPath Path(const board::BoardView& board, const engine::scene::Camera& camera,
                                     const int (&rows)[5]) {
    ConnectTutorialView::FingerPath path;
    for (int x = 0; x < 5; ++x) path[static_cast<size_t>(x)] = board.CellCenter({x, rows[x]}) * camera.PixelsPerUnit();
    return path;
}

template <class TView>
std::shared_ptr<TView> Adopt(const std::weak_ptr<engine::scene::Node>& parent, std::shared_ptr<engine::scene::Node> root) {
    if (auto holder = parent.lock()) holder->AddChild(root);
    return views::ViewOf<TView>(*root);
}

}  // namespace

void TutorialPresentersInstaller::InstallBindings(Context& context) {
    context
        .Bind<ConnectTutorialController>([parent = _parent](Context& c) {
            auto builder = [parent, art = c.Resolve<engine::assets::ArtKit>(), board = c.Resolve<board::BoardView>(),
                            camera = c.Resolve<gameplay_scene::GameCameraView>()] {
                constexpr int row[5] = {0, 0, 0, 0, 0};
                constexpr int zigzag[5] = {0, 1, 0, 1, 0};
                auto& lens = camera->Camera();
                auto root = ConnectTutorialView::Create(*art, Path(*board, lens, row), Path(*board, lens, zigzag),
                                                        KConnectMascotPosition);
                views::ShowThroughCamera(*root, lens, {0, 0, 0});
                return Adopt<ConnectTutorialView>(parent, std::move(root));
            };
            return std::make_shared<ConnectTutorialController>(
                std::move(builder), *c.Resolve<tutorial::ITutorialModel>(), *c.Resolve<tutorial::ITutorialConfig>(),
                *c.Resolve<selection::IElementSelectionModel>(), *c.Resolve<engine::tween::TweenManager>(),
                *c.Resolve<lifetime::IDisposer>());
        })
        .AsSelf();
    context
        .Bind<GameTutorialOverlayController>([parent = _parent](Context& c) {
            auto builder = [parent, art = c.Resolve<engine::assets::ArtKit>(),
                            camera = c.Resolve<gameplay_scene::GameCameraView>()] {
                return Adopt<GameTutorialOverlayView>(parent, GameTutorialOverlayView::Create(*art, camera->Camera()));
            };
            auto& slotModel = *c.Resolve<slots::ISlotModel>();
            return std::make_shared<GameTutorialOverlayController>(
                std::move(builder),
                OverlayServices{*c.Resolve<tutorial::ITutorialModel>(), *c.Resolve<boosters::IBoosterSelectionModel>(),
                                *c.Resolve<tutorial::ITutorialConfig>(), *c.Resolve<upgrades::IUpgradeModel>(),
                                slotModel.IsInSlotScreen(), slotModel.IsSpinning(),
                                *c.Resolve<engine::tween::TweenManager>()},
                *c.Resolve<lifetime::IDisposer>());
        })
        .AsSelf();
}

}  // namespace tutorial_presenters
