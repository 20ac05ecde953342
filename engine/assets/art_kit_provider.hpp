#pragma once
// Makes the art kit the loader's provider of sprites for every prefix it serves.
#include <memory>

#include "engine/assets/art_kit.hpp"
#include "engine/assets/asset_loader.hpp"

namespace engine::assets {

void RegisterArtKit(AssetLoader& loader, std::shared_ptr<ArtKit> kit);

}  // namespace engine::assets
