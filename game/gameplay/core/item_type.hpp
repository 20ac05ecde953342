#pragma once

namespace rewards {

// What the player receives, and where it came from; stored and sent as numbers.
enum class ItemType { Nothing = 0, Coin = 1, Booster = 2, Wallpaper = 3, Spin = 4, Chest = 5, Upgrade = 6 };

enum class ItemSource {
    Slots = 0,
    PurchaseWithCoins = 1,
    Iap = 2,
    Ads = 3,
    Gift = 4,
    WinLevel = 5,
    Quest = 6,
    DuplicatesExchange = 7,
    Reward = 8,
};

}  // namespace rewards
