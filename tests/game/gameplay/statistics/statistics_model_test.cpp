/*
 * Checks that the statistics model raises the saved longest chain when a longer merge is
 * published, and stops listening once its disposer is disposed.
 */
#include <gtest/gtest.h>

#include "game/gameplay/core/elements_combined_event.hpp"
#include "game/gameplay/statistics/statistics_model.hpp"

namespace {

void Merge(engine::rx::MessageBroker& broker, int length) {
    broker.Publish(selection::ElementsCombinedEvent(selection::ChainConnectResult(1, length, true, 9)));
}

TEST(StatisticsModelTest, KeepsTheLongestChain) {
    struct Case {
        int stored;
        std::vector<int> chains;
        int longest;
    };
    // Stored 0 with chains 3, 7, 5 ends at 7, as the later 5 must not lower it; stored 9 outlasts
    // 4 and 8.
    const Case cases[] = {{0, {3, 7, 5}, 7}, {7, {7}, 7}, {9, {4, 8}, 9}, {0, {}, 0}};
    for (const auto& c : cases) {
        savegame::Savegame savegame;
        savegame.Statistics.LongestConnect = c.stored;
        engine::rx::MessageBroker broker;
        lifetime::Disposer disposer;
        statistics::StatisticsModel model(savegame, broker, disposer);
        model.Initialize();
        for (int length : c.chains) Merge(broker, length);
        EXPECT_EQ(savegame.Statistics.LongestConnect, c.longest);
        disposer.Dispose();
        // A chain of 20 would beat each stored record, so an unchanged value proves the
        // subscription ended.
        Merge(broker, 20);
        EXPECT_EQ(savegame.Statistics.LongestConnect, c.longest) << "counts only while its scope lives";
    }
}

}  // namespace
