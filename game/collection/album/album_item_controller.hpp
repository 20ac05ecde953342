#pragma once
// One tier page: locked or open as the tier stood when the page was made, the
// tier's name, text, photo and five elements, and the claim button in place of the
// claimed text until the reward is claimed; tier 1's page points at its button.
#include "engine/assets/art_kit.hpp"
#include "engine/di/factory.hpp"
#include "game/collection/album/album_item_model.hpp"
#include "game/collection/album/album_item_view.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/config/elements_config.hpp"

namespace album {

class AlbumItemController final {
public:
    using Factory = engine::di::Factory<AlbumItemController, IAlbumItemModel&, AlbumItemView&>;

    AlbumItemController(IAlbumItemModel& model, AlbumItemView& view, const configs::ElementsConfig& elementsConfig,
                        engine::assets::ArtKit& art, lifetime::IDisposer& disposer);
};

}  // namespace album
