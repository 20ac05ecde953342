/*
 * Turns JSON text into a config object and loads the welcome picture on demand. Parse only stores
 * asset references; WelcomeWallpaperBg requests the picture and keeps the handle in the object.
 */
#include "game/collection/wallpapers/wallpaper_config.hpp"

#include "game/frame/configs/config_node.hpp"

namespace wallpapers {

WallpaperConfig WallpaperConfig::Load(const std::filesystem::path& contentFolder) {
    return Parse(configs::ConfigNode::ReadFile(contentFolder / KFile));
}

WallpaperConfig WallpaperConfig::Parse(const std::string& text, const std::string& file) {
    const auto json = configs::ConfigNode::ParseRoot(text, file);
    const configs::ConfigNode root(json, file, "");
    WallpaperConfig config;
    // The field's initial value, 4, is passed as the fallback, so the default is written in the
    // header alone.
    config._unlockWallpapersLevel = root.IntOr("unlockWallpapersLevel", config._unlockWallpapersLevel, 1);
    config._welcomeWallpaper = root.String("welcomeWallpaper");
    config._welcomeWallpaperBg = engine::assets::AssetReference(root.String("welcomeWallpaperBg"));
    config._welcomeWallpaperPreview = engine::assets::AssetReference(root.String("welcomeWallpaperPreview"));
    return config;
}

engine::assets::AsyncLoadHandle<engine::gfx::Sprite> WallpaperConfig::WelcomeWallpaperBg(
    engine::assets::AssetLoader& loader) const {
    // While the kept handle is valid the loader argument goes unused. The handle is mutable so
    // that this const method can store it.
    if (!_welcomeWallpaperBgLoad.IsValid())
        _welcomeWallpaperBgLoad = loader.LoadAsync<engine::gfx::Sprite>(_welcomeWallpaperBg);
    return _welcomeWallpaperBgLoad;
}

}  // namespace wallpapers
