#pragma once
// The map's own content, "map.json": the pictures of a level marker that is
// current, won or still ahead, as art ids.
#include <filesystem>
#include <string>

#include "engine/assets/asset_reference.hpp"

namespace chapter_map {

class MapConfig final {
public:
    static constexpr const char* KFile = "map.json";

    MapConfig(engine::assets::AssetReference levelCurrentSprite, engine::assets::AssetReference levelCompleteSprite,
              engine::assets::AssetReference levelLockedSprite)
        : _levelCurrentSprite(std::move(levelCurrentSprite)),
          _levelCompleteSprite(std::move(levelCompleteSprite)),
          _levelLockedSprite(std::move(levelLockedSprite)) {}

    // Read from the content folder; a missing or bad file throws a configs::ConfigError
    // naming the file and the field.
    static MapConfig Load(const std::filesystem::path& contentFolder);
    static MapConfig Parse(const std::string& text, const std::string& file = KFile);

    const engine::assets::AssetReference& LevelCurrentSprite() const { return _levelCurrentSprite; }
    const engine::assets::AssetReference& LevelCompleteSprite() const { return _levelCompleteSprite; }
    const engine::assets::AssetReference& LevelLockedSprite() const { return _levelLockedSprite; }

private:
    engine::assets::AssetReference _levelCurrentSprite;
    engine::assets::AssetReference _levelCompleteSprite;
    engine::assets::AssetReference _levelLockedSprite;
};

}  // namespace chapter_map
