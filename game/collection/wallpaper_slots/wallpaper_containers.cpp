/*
 * Creates containers for the album and keeps the controllers that drive them. Build makes the
 * container and one item controller per wallpaper; a chapter then also gets a chapter controller,
 * while the welcome container does not. The caller receives the node, but the controllers stay
 * here, so this object must live as long as their subscriptions.
 */
#include "game/collection/wallpaper_slots/wallpaper_containers.hpp"

#include <string>

namespace wallpaper_slots {

std::shared_ptr<engine::scene::Node> WallpaperContainers::BuildWelcomeContainer() {
    auto root = Build(0, false);
    auto& view = *root->GetComponent<WallpaperChapterContainerView>();
    // No chapter controller serves this container, so its title and ribbon are set once here and
    // stay fixed.
    view.SetChapterName(_services.slots.sprites.GetWallpaperName({0, -1}));
    view.SetRibbonSprite(_services.slots.artKit.Sprite(WallpaperChapterController::KCompleteRibbon)
                             .value_or(engine::gfx::Sprite{}));
    return root;
}

std::shared_ptr<engine::scene::Node> WallpaperContainers::BuildChapterContainer(int chapter) {
    auto root = Build(chapter, true);
    // Held by pointer so that the controller's address survives growth of the vector; its
    // callbacks refer to it.
    _chapters.push_back(std::make_unique<WallpaperChapterController>(
        _services.chapters.GetModel(chapter), *root->GetComponent<WallpaperChapterContainerView>(),
        _services.levelConfig, _services.slots.artKit, _services.slots.disposer));
    return root;
}

std::shared_ptr<engine::scene::Node> WallpaperContainers::Build(int chapter, bool withReward) {
    const auto& models = _services.wallpapers.GetChapterModels(chapter);
    auto root = WallpaperChapterContainerView::Create(_services.slots.artKit,
                                                      "wallpaperChapterContainer" + std::to_string(chapter),
                                                      static_cast<int>(models.size()), withReward);
    auto& view = *root->GetComponent<WallpaperChapterContainerView>();
    // Create was given models.size() slots, so model i and item i exist together.
    for (size_t i = 0; i < models.size(); ++i) {
        _slots.push_back(std::make_unique<WallpaperItemController>(*models[i], *view.WallpaperItems()[i],
                                                                   _services.slots));
    }
    view.ArrangeSlots();  // the live wallpaper has moved to the end
    return root;
}

}  // namespace wallpaper_slots
