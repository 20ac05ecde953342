#pragma once
// A chapter's live wallpaper: the chapter's live-wallpaper picture with its lights
// drifting slowly over it. Root "LiveWallpaperView_<chapter>" (0 the welcome
// wallpaper) on a canvas drawn through the wallpaper scene's camera, with
// "background" and "drift".
#include <functional>
#include <memory>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"

namespace live_wallpaper {

class LiveWallpaperView final : public engine::scene::Component {
public:
    // Texture sizes per minute.
    static constexpr float KDriftSpeedX = 0.25f;
    static constexpr float KDriftSpeedY = 0.5f;

    explicit LiveWallpaperView(engine::scene::Canvas& canvas) : _canvas(&canvas) {}

    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art, int chapter);

    engine::scene::Canvas& Canvas() const { return *_canvas; }

private:
    engine::scene::Canvas* _canvas;
};

// A loaded live-wallpaper template: each call makes a new wallpaper.
using LiveWallpaperTemplate = std::function<std::shared_ptr<engine::scene::Node>()>;

}  // namespace live_wallpaper
