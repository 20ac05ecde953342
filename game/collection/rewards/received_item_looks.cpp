/*
 * Turns a reward event into a picture and a line of text, or into no look at all. The event's type
 * picks the source, and each picture except a wallpaper's goes through Picture, which looks it up
 * in the art kit by asset id. The sources are held by reference, so they must outlive this object.
 */
#include "game/collection/rewards/received_item_looks.hpp"

#include <fmt/format.h>

namespace rewards {

std::optional<ReceivedItemLook> ReceivedItemLooks::For(const ItemReceivedEvent& event) const {
    switch (event.Type) {
        case ItemType::Coin:
            return ReceivedItemLook{Picture(_sources.iapConfig.CoinSprite()),
                                    "<sprite index=0>" + std::to_string(event.Amount)};
        case ItemType::Booster: {
            const auto& settings = _sources.boosterConfig.GetBoosterSettings(event.BoosterType);
            return ReceivedItemLook{Picture(settings.Sprite()), settings.Name() + " Booster"};
        }
        case ItemType::Wallpaper:
            return ReceivedItemLook{event.Sprite, event.IsLiveWallpaper ? "Live Wallpaper" : "Wallpaper"};
        case ItemType::Spin:
            return ReceivedItemLook{Picture(_sources.slotsConfig.GetSprite(slots::SlotElementType::Spin, false)),
                                    fmt::format("{0} Spins", event.Amount)};
        case ItemType::Upgrade: {
            // The level is read on each call, so a later reward can show a different element.
            const int level = _sources.upgradeModel.MinimumElementLevel().Value();
            return ReceivedItemLook{Picture(_sources.elementsConfig.GetElementSprite(level)),
                                    fmt::format("{0} Upgrade Tokens", event.Amount)};
        }
        case ItemType::Nothing:
        case ItemType::Chest: return std::nullopt;
    }
    return std::nullopt;
}

engine::gfx::Sprite ReceivedItemLooks::Picture(const engine::assets::AssetReference& reference) const {
    // An id the art kit has no sprite for gives a default sprite, so the reward still gets its
    // card and text.
    return _sources.art.Sprite(reference.Id()).value_or(engine::gfx::Sprite{});
}

}  // namespace rewards
