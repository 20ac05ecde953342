#include "game/collection/live_wallpaper/live_wallpaper_view.hpp"

#include <string>

#include "game/collection/live_wallpaper/scroll_shader_animator.hpp"
#include "game/frame/views/view_builder.hpp"

namespace live_wallpaper {

namespace {

constexpr float KScreenWidth = 1080;
constexpr float KScreenHeight = 1920;
// The camera shows 19.2 units from top to bottom.
constexpr float KUnitsPerPixel = 0.01f;

}  // namespace

std::shared_ptr<engine::scene::Node> LiveWallpaperView::Create(engine::assets::ArtKit& art, int chapter) {
    const std::string number = std::to_string(chapter);
    auto root = views::CreateCanvasRoot("LiveWallpaperView_" + number, 0);
    auto& canvas = *root->GetComponent<engine::scene::Canvas>();
    // In the world, one reference screen in front of the scene's camera, so it draws
    // only while that camera does.
    canvas.renderMode = engine::scene::RenderMode::WorldCamera;
    auto& rect = *root->GetComponent<engine::scene::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.sizeDelta = {KScreenWidth, KScreenHeight};
    root->GetTransform().SetLocalScale({KUnitsPerPixel, KUnitsPerPixel, 1});
    auto& background = views::AddStretched(*root, "background");
    views::AddImage(background.GetNode(), art, "wallpaper/" + number + "/-1").raycastTarget = false;
    auto& drift = views::AddStretched(*root, "drift");
    auto& lights = views::AddImage(drift.GetNode(), art, "wallpaper-drift/" + number);
    lights.raycastTarget = false;
    drift.GetNode().AddComponent<ScrollShaderAnimator>(lights, KDriftSpeedX, KDriftSpeedY);
    root->AddComponent<LiveWallpaperView>(canvas);
    return root;
}

}  // namespace live_wallpaper
