/*
 * Turns the map's JSON file into the three marker art references: Load reads the text and passes
 * it to Parse, which can also be given text directly.
 */
#include "game/progression/map/map_config.hpp"

#include "game/frame/configs/config_node.hpp"

namespace chapter_map {

MapConfig MapConfig::Load(const std::filesystem::path& contentFolder) {
    // No name is passed on, so Parse falls back to KFile for its messages.
    return Parse(configs::ConfigNode::ReadFile(contentFolder / KFile));
}

MapConfig MapConfig::Parse(const std::string& text, const std::string& file) {
    const auto json = configs::ConfigNode::ParseRoot(text, file);
    const configs::ConfigNode root(json, file, "");
    return MapConfig(engine::assets::AssetReference(root.String("levelCurrentSprite")),
                     engine::assets::AssetReference(root.String("levelCompleteSprite")),
                     engine::assets::AssetReference(root.String("levelLockedSprite")));
}

}  // namespace chapter_map
