#pragma once
// Makes the live-wallpaper templates loadable: "live-wallpaper/<chapter>" (0 the
// welcome wallpaper) loads a LiveWallpaperTemplate for every chapter the art kit
// has pictures for.
#include "engine/assets/art_kit.hpp"
#include "engine/assets/asset_loader.hpp"

namespace live_wallpaper {

inline constexpr const char* KTemplatePrefix = "live-wallpaper/";

void RegisterLiveWallpaperTemplates(engine::assets::AssetLoader& loader, engine::assets::ArtKit& art);

}  // namespace live_wallpaper
