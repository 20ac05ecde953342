#pragma once
// The Collection tab: a vertical scroll of tier pages, the first page made with the
// tab and the others added to the scroll's "content" as they are asked for.
#include <memory>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/vertical_layout_group.hpp"
#include "game/collection/album/album_item_view.hpp"

namespace album {

class CollectionTabView final : public engine::scene::Component {
public:
    // "collectionTabView" filling `parent`, its scroll kept between `top` and `bottom` (y).
    static CollectionTabView& Create(engine::scene::Node& parent, engine::assets::ArtKit& art,
                                     engine::tween::TweenManager& tweens, float top, float bottom);

    CollectionTabView(engine::scene::Node& collectionItemParent, engine::ui::VerticalLayoutGroup& layout,
                      AlbumItemView& albumItem, engine::assets::ArtKit& art)
        : _collectionItemParent(collectionItemParent), _layout(layout), _art(art), _pages{&albumItem} {}

    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    // Pages made like the first until there are `count`, then laid out.
    void PopulatePages(int count);
    // Tier 1's page first.
    const std::vector<AlbumItemView*>& Pages() const { return _pages; }

private:
    engine::scene::Node& _collectionItemParent;
    engine::ui::VerticalLayoutGroup& _layout;
    engine::assets::ArtKit& _art;
    std::vector<AlbumItemView*> _pages;
};

}  // namespace album
