#pragma once
#include <memory>

#include "engine/di/initializable.hpp"
#include "engine/loop/frame_loop.hpp"
#include "engine/scene/node.hpp"
#include "game/frame/consent/gdpr_model.hpp"
#include "game/frame/consent/i_live_wallpaper_mode.hpp"
#include "game/frame/scenes/i_scene_loading_service.hpp"

namespace consent {

// Scene 0's start-up: decides what the run becomes. As the live wallpaper it runs
// at 30 frames a second and loads scene 6 alone, never looking at consent. As the
// game it waits for consent (asking with the popup when none is stored), then runs
// at 60 frames a second and loads the game context (scene 1), then the welcome
// screen (scene 2). The start camera is destroyed once the first content scene is there.
class MainInitializer final : public engine::di::IInitializable {
public:
    MainInitializer(scenes::ISceneLoadingService& sceneLoadingService, const ILiveWallpaperMode& wallpaperService,
                    GdprModel& gdprModel, engine::loop::FrameLoop& frameLoop,
                    std::weak_ptr<engine::scene::Node> initCamera);

    void Initialize() override;

private:
    void LoadGameContext();
    void DestroyInitCamera();

    scenes::ISceneLoadingService& _sceneLoadingService;
    const ILiveWallpaperMode& _wallpaperService;
    GdprModel& _gdprModel;
    engine::loop::FrameLoop& _frameLoop;
    std::weak_ptr<engine::scene::Node> _initCamera;
};

}  // namespace consent
