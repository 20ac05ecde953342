#pragma once
// What the album's Wallpapers tab shows of the catalogue: the welcome wallpaper's
// container and one container per chapter, each with its slots, wired to their
// models for as long as the album scene lives. The tab places the containers.
#include <memory>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/node.hpp"
#include "game/collection/wallpaper_slots/wallpaper_chapter_controller.hpp"
#include "game/collection/wallpaper_slots/wallpaper_item_controller.hpp"
#include "game/collection/wallpapers/wallpaper_chapter_model_pool.hpp"
#include "game/collection/wallpapers/wallpaper_model_pool.hpp"

namespace wallpaper_slots {

class WallpaperContainers final {
public:
    struct Services {
        const wallpapers::IWallpaperModelPool& wallpapers;
        const wallpapers::IWallpaperChapterModelPool& chapters;
        const configs::LevelConfig& levelConfig;
        WallpaperItemController::Services slots;
    };

    explicit WallpaperContainers(Services services) : _services(services) {}
    WallpaperContainers(const WallpaperContainers&) = delete;
    WallpaperContainers& operator=(const WallpaperContainers&) = delete;

    // A node of its own, for the tab to place.
    std::shared_ptr<engine::scene::Node> BuildWelcomeContainer();
    // Chapter 1 to the last.
    std::shared_ptr<engine::scene::Node> BuildChapterContainer(int chapter);

private:
    std::shared_ptr<engine::scene::Node> Build(int chapter, bool withReward);

    Services _services;
    std::vector<std::unique_ptr<WallpaperItemController>> _slots;
    std::vector<std::unique_ptr<WallpaperChapterController>> _chapters;
};

}  // namespace wallpaper_slots
