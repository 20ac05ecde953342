#pragma once
// How the received-item popup shows each reward: its picture and its one line.
// Coins show the coin and "<sprite index=0>" with the amount, spins the slot
// machine's spin symbol and "N Spins", a booster its catalogue picture and name
// with " Booster", upgrade tokens the element of the board's current minimum level
// and "N Upgrade Tokens", a wallpaper its preview and "Wallpaper" or "Live
// Wallpaper". Nothing and a chest have no look: a chest opens a popup of its own.
#include <optional>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/sprite.hpp"
#include "game/collection/iap/i_iap_config.hpp"
#include "game/gameplay/boosters/i_booster_config.hpp"
#include "game/gameplay/config/elements_config.hpp"
#include "game/gameplay/core/i_upgrade_model.hpp"
#include "game/gameplay/core/item_received_event.hpp"
#include "game/progression/slots/i_slots_config.hpp"

namespace rewards {

struct ReceivedItemLook {
    engine::gfx::Sprite sprite;
    std::string description;
};

// What the looks are read from.
struct ReceivedItemSources {
    const boosters::IBoosterConfig& boosterConfig;
    const iap::IIapConfig& iapConfig;
    const slots::ISlotsConfig& slotsConfig;
    const configs::ElementsConfig& elementsConfig;
    const upgrades::IUpgradeModel& upgradeModel;
    engine::assets::ArtKit& art;
};

class ReceivedItemLooks final {
public:
    explicit ReceivedItemLooks(ReceivedItemSources sources) : _sources(sources) {}

    std::optional<ReceivedItemLook> For(const ItemReceivedEvent& event) const;

private:
    engine::gfx::Sprite Picture(const engine::assets::AssetReference& reference) const;

    ReceivedItemSources _sources;
};

}  // namespace rewards
