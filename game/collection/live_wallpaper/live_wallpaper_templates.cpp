/*
 * Registers a provider that turns a prefixed id into a factory for one chapter's wallpaper.
 * Loading only parses the number and checks that the picture exists; the node is built when the
 * factory is called.
 */
#include "game/collection/live_wallpaper/live_wallpaper_templates.hpp"

#include <algorithm>
#include <string>

#include "engine/text/parse_number.hpp"
#include "game/collection/live_wallpaper/live_wallpaper_view.hpp"

namespace live_wallpaper {

void RegisterLiveWallpaperTemplates(engine::assets::AssetLoader& loader, engine::assets::ArtKit& art) {
    // The art kit is captured by reference, here and in each template, so it must outlive both.
    loader.RegisterProvider<LiveWallpaperTemplate>(
        KTemplatePrefix, [&art](const std::string& id) -> std::optional<LiveWallpaperTemplate> {
            const auto chapter =
                engine::text::ParseNumber<int>(std::string_view(id).substr(std::string_view(KTemplatePrefix).size()));
            if (!chapter) return std::nullopt;
            const auto ids = engine::assets::ArtKit::Ids();
            // For example, "live-wallpaper/3" loads only if the kit lists "wallpaper/3/-1".
            if (std::ranges::find(ids, "wallpaper/" + std::to_string(*chapter) + "/-1") == ids.end()) return std::nullopt;
            return LiveWallpaperTemplate([&art, chapter = *chapter] { return LiveWallpaperView::Create(art, chapter); });
        });
}

}  // namespace live_wallpaper
