#include "game/progression/map/map_config.hpp"

#include <fstream>
#include <sstream>

#include "game/gameplay/config/config_error.hpp"
#include "game/gameplay/config/config_node.hpp"

namespace chapter_map {

MapConfig MapConfig::Load(const std::filesystem::path& contentFolder) {
    const auto path = contentFolder / KFile;
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw configs::ConfigError(std::string(KFile) + ": cannot be read from " + path.string());
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str());
}

MapConfig MapConfig::Parse(const std::string& text, const std::string& file) {
    const auto json = configs::ConfigNode::ParseRoot(text, file);
    const configs::ConfigNode root(json, file, "");
    return MapConfig(engine::assets::AssetReference(root.String("levelCurrentSprite")),
                     engine::assets::AssetReference(root.String("levelCompleteSprite")),
                     engine::assets::AssetReference(root.String("levelLockedSprite")));
}

}  // namespace chapter_map
