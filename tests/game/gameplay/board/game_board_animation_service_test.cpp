/*
 * Checks that overlapping animations are merged into one busy flag and one finish signal. The
 * fixture listens to both before a test starts, counting finishes and logging the flag's values.
 * Tests register fake animations with the service and end them by disposing them, and the scope's
 * disposer ends those still running.
 */
#include <gtest/gtest.h>

#include "tests/game/gameplay/board/board_test_support.hpp"

namespace {

using board_test::FakeAnimation;

class GameBoardAnimationServiceTest : public ::testing::Test {
protected:
    GameBoardAnimationServiceTest() {
        scope.Add(service.AnimationFinished().Subscribe([this](engine::rx::Unit) { ++finished; }));
        // The flag delivers its current value on subscription, so the log already starts with
        // false.
        scope.Add(service.AnimationInProgress().Subscribe([this](bool value) { states.push_back(value); }));
    }

    lifetime::Disposer disposer;
    board::GameBoardAnimationService service{disposer};
    engine::rx::CompositeDisposable scope;
    int finished = 0;
    std::vector<bool> states;
};

TEST_F(GameBoardAnimationServiceTest, FinishesOnceWhenTheLastAnimationEnds) {
    auto first = std::make_shared<FakeAnimation>();
    auto second = std::make_shared<FakeAnimation>();
    service.RegisterAnimation(first);
    service.RegisterAnimation(second);
    first->Dispose();
    EXPECT_TRUE(service.AnimationInProgress().Value());
    EXPECT_EQ(finished, 0);
    second->Dispose();
    // Ending the same animation twice must not count twice, or finished would reach 2.
    second->Dispose();
    EXPECT_FALSE(service.AnimationInProgress().Value());
    EXPECT_EQ(finished, 1);
    // The first false comes from subscribing. The second registration adds no entry, because the
    // flag was already true.
    EXPECT_EQ(states, (std::vector<bool>{false, true, false}));
}

TEST_F(GameBoardAnimationServiceTest, AnimationRegisteredWhileFinishingHoldsTheBoardAgain) {
    auto next = std::make_shared<FakeAnimation>();
    scope.Add(service.AnimationFinished().Subscribe([&](engine::rx::Unit) {
        // The fixture's counter subscribed earlier and has already run, so it reads 1 at the first
        // finish. At the second it reads 2, and nothing more is registered.
        if (finished == 1) service.RegisterAnimation(next);
    }));
    auto first = std::make_shared<FakeAnimation>();
    service.RegisterAnimation(first);
    first->Dispose();
    EXPECT_TRUE(service.AnimationInProgress().Value());
    next->Dispose();
    EXPECT_EQ(finished, 2);
}

TEST_F(GameBoardAnimationServiceTest, NoFinishOnSubscriptionAndScopeEndDisposesRunningAnimations) {
    int late = 0;
    // Unlike the flag, the finish signal replays nothing to a late subscriber.
    scope.Add(service.AnimationFinished().Subscribe([&](engine::rx::Unit) { ++late; }));
    EXPECT_EQ(late, 0);
    auto running = std::make_shared<FakeAnimation>();
    bool ended = false;
    running->Add(engine::rx::MakeDisposable([&] { ended = true; }));
    service.RegisterAnimation(running);
    disposer.Dispose();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(service.AnimationInProgress().Value());
}

}  // namespace
