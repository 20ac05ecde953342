/*
 * Stores one level's values and starts loading its background when that is first asked for.
 */
#include "game/gameplay/config/level_settings.hpp"

namespace configs {

LevelSettings::LevelSettings(std::string levelName, int targetLevel, int targetAmount, std::string wallpaperPreview,
                             std::string background)
    : _levelName(std::move(levelName)),
      _targetLevel(targetLevel),
      _targetAmount(targetAmount),
      _wallpaperPreview(std::move(wallpaperPreview)),
      _background(std::move(background)) {}

engine::assets::AsyncLoadHandle<engine::gfx::Sprite> LevelSettings::BackgroundSprite(
    engine::assets::AssetLoader& loader) const {
    // The kept handle is mutable so that this const method can fill it. While it stays valid, the
    // `loader` argument goes unused.
    if (!_backgroundLoad.IsValid()) _backgroundLoad = loader.LoadAsync<engine::gfx::Sprite>(_background);
    return _backgroundLoad;
}

}  // namespace configs
