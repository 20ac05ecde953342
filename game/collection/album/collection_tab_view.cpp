/*
 * Builds the Collection tab around one ready-made tier page and later adds more pages to the same
 * scroll content. Pages stay in tier order, so the page at index i is for tier i + 1.
 */
#include "game/collection/album/collection_tab_view.hpp"

#include "game/collection/album/album_view_parts.hpp"
#include "game/frame/views/view_builder.hpp"

namespace album {

CollectionTabView& CollectionTabView::Create(engine::scene::Node& parent, engine::assets::ArtKit& art,
                                             engine::tween::TweenManager& tweens, float top, float bottom) {
    auto& tab = views::AddStretched(parent, "collectionTabView").GetNode();
    // Turns the two edges into a centre and a height: 620 and -960 give a centre of -170 and a
    // height of 1580.
    auto scroll = AddVerticalScroll(tab, art, "scrollRect", {0, (top + bottom) / 2}, {1080, top - bottom}, tweens);
    auto first = AlbumItemView::Create(art, 1);
    scroll.content.GetNode().AddChild(first);
    scroll.layout.Rebuild();
    return tab.AddComponent<CollectionTabView>(scroll.content.GetNode(), scroll.layout,
                                               *first->GetComponent<AlbumItemView>(), art);
}

// Only ever adds: with one page and a count of 3 it makes tiers 2 and 3, and a repeated or smaller
// count makes none.
void CollectionTabView::PopulatePages(int count) {
    while (static_cast<int>(_pages.size()) < count) {
        auto page = AlbumItemView::Create(_art, static_cast<int>(_pages.size()) + 1);
        _collectionItemParent.AddChild(page);
        // A bare pointer is enough, because the content node holds the page as its child.
        _pages.push_back(page->GetComponent<AlbumItemView>());
    }
    _layout.Rebuild();
}

}  // namespace album
