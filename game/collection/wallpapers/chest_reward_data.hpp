#pragma once
// One reward of an opened chest: a wallpaper, spins or a booster.
#include <cstdint>

#include "game/collection/wallpapers/wallpaper_item_data.hpp"
#include "game/gameplay/core/booster_type.hpp"
#include "game/gameplay/core/item_type.hpp"

namespace wallpapers {

struct ChestRewardData {
    rewards::ItemType RewardType = rewards::ItemType::Spin;
    uint32_t Amount = 0;
    boosters::BoosterType BoosterType = boosters::BoosterType::Organize;
    WallpaperItemData WallpaperData;
    // For a wallpaper: the player did not own it before this chest.
    bool IsNew = false;

    static ChestRewardData Spins(uint32_t amount) {
        ChestRewardData reward;
        reward.RewardType = rewards::ItemType::Spin;
        reward.Amount = amount;
        return reward;
    }
    static ChestRewardData Booster(boosters::BoosterType type, uint32_t amount) {
        ChestRewardData reward;
        reward.RewardType = rewards::ItemType::Booster;
        reward.Amount = amount;
        reward.BoosterType = type;
        return reward;
    }
    static ChestRewardData Wallpaper(WallpaperItemData data, bool isNew) {
        ChestRewardData reward;
        reward.RewardType = rewards::ItemType::Wallpaper;
        reward.Amount = 1;
        reward.WallpaperData = data;
        reward.IsNew = isNew;
        return reward;
    }
};

}  // namespace wallpapers
