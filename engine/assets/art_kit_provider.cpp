/*
 * Registers one sprite provider per prefix; each closure holds a share of the kit, keeping it
 * alive.
 */
#include "engine/assets/art_kit_provider.hpp"

namespace engine::assets {

void RegisterArtKit(AssetLoader& loader, std::shared_ptr<ArtKit> kit) {
    for (const auto& prefix : ArtKit::Prefixes())
        loader.RegisterProvider<gfx::Sprite>(prefix, [kit](const std::string& id) { return kit->Sprite(id); });
}

}  // namespace engine::assets
