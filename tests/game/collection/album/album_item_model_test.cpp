/*
 * Checks one album tier's model: when it counts as discovered, what claiming it pays and whether a
 * claim outlives a restart. The fixture adds a resources service to the album state and collects
 * the item events sent through the broker. The tests make tier models on demand from that shared
 * state, so several of them see the same discovery, claims and balances.
 */
#include "game/collection/album/album_item_model.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/frame/resources/resources_service.hpp"
#include "game/gameplay/core/item_received_event.hpp"
#include "tests/game/collection/album/album_fixture.hpp"

namespace album {
namespace {

using rewards::ItemReceivedEvent;
using rewards::ItemSource;
using rewards::ItemType;

struct TierFixture : testing::AlbumFixture {
    // Start() must run first, because Tier() dereferences the model and the slots it builds. The
    // subscription goes to the disposer and appends to `received`, so events sent before this
    // point are not counted.
    TierFixture() {
        Start();
        resources.emplace(savegame.Resources, disposer, scheduler);
        disposer.Add(broker.Receive<ItemReceivedEvent>().Subscribe(
            [this](const ItemReceivedEvent& event) { received.push_back(event); }));
    }
    AlbumItemModel Tier(int tier) {
        return AlbumItemModel(tier, {*model, *resources, *slots, broker, disposer});
    }

    std::optional<resources::ResourcesService> resources;
    std::vector<ItemReceivedEvent> received;
};

TEST(AlbumItemModelTest, ATierIsDiscoveredOnceTheBoardReachesIt) {
    TierFixture fixture;
    auto first = fixture.Tier(1);
    auto second = fixture.Tier(2);
    EXPECT_FALSE(first.Discovered().Value());
    // Each call raises the highest tier by one: from 0 to 1, which reveals the first page and not
    // the second, then to 2.
    fixture.model->UpdateHighestDiscoveredTier();
    EXPECT_TRUE(first.Discovered().Value());
    EXPECT_FALSE(second.Discovered().Value());
    fixture.model->UpdateHighestDiscoveredTier();
    EXPECT_TRUE(second.Discovered().Value());
}

TEST(AlbumItemModelTest, TierOnePaysCoinsOthersPaySpinsEachAsAGiftSavedWithTheClaim) {
    struct Case {
        int tier;
        ItemType type;
        uint32_t coins;
        uint32_t spins;
    };
    // Tier 1 is the one that pays coins; 2 and 5 stand for the rest and pay the same 10 spins.
    for (const Case c : {Case{1, ItemType::Coin, 500, 0}, Case{2, ItemType::Spin, 0, 10},
                         Case{5, ItemType::Spin, 0, 10}}) {
        SCOPED_TRACE(c.tier);
        TierFixture fixture;
        auto tier = fixture.Tier(c.tier);
        // What the file would hold at the claim's save.
        const uint32_t spinsBefore = fixture.savegame.Slots.Spins;
        std::vector<std::pair<uint32_t, uint32_t>> savedBalance;
        std::vector<std::vector<int>> savedClaims;
        // Runs when the service saves, so it captures the record as of that moment. A reward added
        // after the save would be missing from the captured pair.
        fixture.savegameService.onSave = [&] {
            savedBalance.emplace_back(fixture.savegame.Resources.Coins, fixture.savegame.Slots.Spins);
            savedClaims.push_back(fixture.savegame.Collection.ClaimedAlbumTiers);
        };
        EXPECT_FALSE(tier.Claimed().Value());
        tier.ClaimRewards();
        EXPECT_TRUE(tier.Claimed().Value());
        // One claim makes exactly one save, holding both the reward and the claimed tier. Were
        // they saved apart, a stop in between could keep one without the other.
        ASSERT_EQ(savedBalance.size(), 1U);
        EXPECT_EQ(savedBalance[0], std::make_pair(c.coins, spinsBefore + c.spins)) << "the reward is in the saved balance";
        EXPECT_EQ(savedClaims[0], std::vector<int>{c.tier});
        ASSERT_EQ(fixture.received.size(), 1U);
        EXPECT_EQ(fixture.received[0].Type, c.type);
        EXPECT_EQ(fixture.received[0].Source, ItemSource::Gift);
        // One of the two is zero in each case, so the sum is the amount paid: 500 + 0 for tier 1,
        // 0 + 10 for the others.
        EXPECT_EQ(fixture.received[0].Amount, c.coins + c.spins);
        // Through the display buffer, which the received-item popup releases.
        EXPECT_EQ(fixture.resources->BufferedCoins().BufferedAmount(), c.coins);
        EXPECT_EQ(fixture.slots->BufferedSpins().BufferedAmount(), c.spins);
    }
}

TEST(AlbumItemModelTest, AClaimFromAnEarlierRunIsKept) {
    TierFixture fixture;
    // The fixture's constructor has already started the album once. Changing the record and
    // starting again rebuilds the model from it, as a new run would.
    fixture.savegame.Collection.ClaimedAlbumTiers = {3};
    fixture.Start();
    EXPECT_TRUE(fixture.Tier(3).Claimed().Value());
    EXPECT_FALSE(fixture.Tier(2).Claimed().Value());
}

}  // namespace
}  // namespace album
