/*
 * Fills a tier page from its model and the tier's settings, then keeps just the claimed state and
 * the claim button live through subscriptions.
 */
#include "game/collection/album/album_item_controller.hpp"

namespace album {

AlbumItemController::AlbumItemController(IAlbumItemModel& model, AlbumItemView& view,
                                         const configs::ElementsConfig& elementsConfig, engine::assets::ArtKit& art,
                                         lifetime::IDisposer& disposer) {
    const auto& settings = elementsConfig.GetTierSettings(model.TierNumber());
    auto sprite = [&art](const engine::assets::AssetReference& reference) {
        // A picture that is not found becomes a default Sprite, so the page is still built.
        return art.Sprite(reference.Id()).value_or(engine::gfx::Sprite{});
    };
    view.SetLocked(!model.Discovered().Value());
    view.SetName(settings.Name());
    view.SetDescription(settings.Description());
    view.SetPhoto(sprite(settings.Photo()));
    disposer.Add(model.Claimed().Subscribe([&view](bool claimed) { view.SetClaimedVisible(claimed); }));
    disposer.Add(view.ClaimButton().OnClick().Subscribe([&model](engine::rx::Unit) {
        // ClaimRewards pays without looking at the record, so this check is what keeps a second
        // click from paying again.
        if (!model.Claimed().Value()) model.ClaimRewards();
    }));
    view.SetTutorialArrowVisible(model.TierNumber() == 1);
    for (int i = 0; i < AlbumItemView::KElementIcons; ++i)
        view.SetElementIcon(i, sprite(settings.GetElementSettings(i).Sprite()));
}

}  // namespace album
