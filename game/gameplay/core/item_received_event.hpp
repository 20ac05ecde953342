#pragma once
// The message of every grant: whoever gives the player something changes the
// balance first, then publishes one ItemReceivedEvent on the message broker. Made
// through the factories only; each sets the type, the source and the fields it
// names, the others keep their defaults.
#include <cstdint>
#include <utility>

#include "engine/gfx/sprite.hpp"
#include "game/gameplay/core/booster_type.hpp"
#include "game/gameplay/core/item_type.hpp"

namespace rewards {

struct ItemReceivedEvent final {
    ItemType Type = ItemType::Nothing;
    ItemSource Source = ItemSource::Slots;
    // For boosters only.
    boosters::BoosterType BoosterType = boosters::BoosterType::Organize;
    // Coins, spins, boosters, upgrade tokens or chests.
    uint32_t Amount = 0;
    // For wallpapers only: the preview and whether it is a live wallpaper.
    engine::gfx::Sprite Sprite;
    bool IsLiveWallpaper = false;

    static ItemReceivedEvent Nothing(ItemSource source) { return Make(ItemType::Nothing, source, 0); }
    static ItemReceivedEvent Coin(ItemSource source, uint32_t coinAmount) {
        return Make(ItemType::Coin, source, coinAmount);
    }
    static ItemReceivedEvent Booster(ItemSource source, boosters::BoosterType boosterType, uint32_t amount) {
        auto event = Make(ItemType::Booster, source, amount);
        event.BoosterType = boosterType;
        return event;
    }
    static ItemReceivedEvent Upgrade(ItemSource source, uint32_t amount) {
        return Make(ItemType::Upgrade, source, amount);
    }
    static ItemReceivedEvent Chest(ItemSource source, uint32_t amount) { return Make(ItemType::Chest, source, amount); }
    static ItemReceivedEvent Spins(ItemSource source, uint32_t amount) { return Make(ItemType::Spin, source, amount); }
    static ItemReceivedEvent Wallpaper(ItemSource source, engine::gfx::Sprite previewSprite, bool isLive) {
        auto event = Make(ItemType::Wallpaper, source, 0);
        event.Sprite = std::move(previewSprite);
        event.IsLiveWallpaper = isLive;
        return event;
    }

private:
    static ItemReceivedEvent Make(ItemType type, ItemSource source, uint32_t amount) {
        ItemReceivedEvent event;
        event.Type = type;
        event.Source = source;
        event.Amount = amount;
        return event;
    }
};

}  // namespace rewards
