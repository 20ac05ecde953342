#pragma once
// Wallpaper chests: up to two unlocked wallpapers (owned ones too, so repeats
// happen) and one secondary reward, 5 spins or a booster of an unlocked type
// (spins while no booster is unlocked). Free while the wallpapers tutorial runs,
// which the first chest ends; 900 coins afterwards.
#include <cstdint>
#include <vector>

#include "engine/platform/random.hpp"
#include "engine/rx/message_broker.hpp"
#include "engine/rx/subject.hpp"
#include "game/collection/wallpapers/chest_reward_data.hpp"
#include "game/collection/wallpapers/wallpaper_model_pool.hpp"
#include "game/frame/persistence/i_slots_persistence.hpp"
#include "game/frame/resources/i_resources_service.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"
#include "game/gameplay/boosters/i_boosters_persistence.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"

namespace wallpapers {

class IChestModel {
public:
    virtual ~IChestModel() = default;
    // One list per opened chest: the wallpapers in drawn order, then the secondary reward.
    virtual engine::rx::Observable<std::vector<ChestRewardData>> ChestOpened() const = 0;
    virtual bool CanBuy() const = 0;
    virtual uint32_t Price() const = 0;
    // Opens one chest without payment; publishes no reward message.
    virtual void OpenChest() = 0;
    // Pays and opens, or asks for the shop's coins when short.
    virtual void BuyChest() = 0;
};

class ChestModel final : public IChestModel {
public:
    static constexpr uint32_t KPrice = 900;
    static constexpr uint32_t KSpinsAmountReward = 5;

    struct Services {
        persistence::ISlotsPersistence& slots;
        tutorial::ITutorialModel& tutorial;
        boosters::IBoostersPersistence& boosters;
        resources::IResourcesService& resources;
        const IWallpaperModelPool& wallpapers;
        engine::rx::MessageBroker& messageBroker;
        savegame::ISavegameService& savegameService;
        engine::platform::Random& random;
    };

    explicit ChestModel(Services services) : _services(services) {}

    engine::rx::Observable<std::vector<ChestRewardData>> ChestOpened() const override {
        return _chestOpened.AsObservable();
    }
    bool CanBuy() const override { return _services.resources.EnoughCoins(Price()); }
    uint32_t Price() const override;
    void OpenChest() override;
    void BuyChest() override;

private:
    ChestRewardData GrantSecondaryReward();

    Services _services;
    engine::rx::Subject<std::vector<ChestRewardData>> _chestOpened;
};

}  // namespace wallpapers
