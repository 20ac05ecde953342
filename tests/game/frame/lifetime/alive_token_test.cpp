#include "game/frame/lifetime/alive_token.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/frame/lifetime/disposer.hpp"

namespace {

// A guarded action runs, with its arguments, only while its token lives: not after
// End, not after the token is gone, and a token ended by its scope stays safe when
// it goes before that scope ends.
TEST(AliveTokenTest, GuardedActionsStopWhenTheTokenEndsOrGoes) {
    int sum = 0;
    std::function<void(int)> ended;
    std::function<void(int)> gone;
    {
        lifetime::AliveToken token;
        auto add = token.Guard([&sum](int amount) { sum += amount; });
        add(2);
        EXPECT_EQ(sum, 2);
        gone = token.Guard([&sum](int amount) { sum += amount; });
        lifetime::AliveToken second;
        ended = second.Guard([&sum](int amount) { sum += amount; });
        second.End();
    }
    ended(10);
    gone(100);
    EXPECT_EQ(sum, 2);

    lifetime::Disposer scope;
    std::function<void()> late;
    {
        auto token = std::make_unique<lifetime::AliveToken>();
        token->EndWith(scope);
        late = token->Guard([&sum] { ++sum; });
        late();
        EXPECT_EQ(sum, 3);
    }
    scope.Dispose();
    late();
    EXPECT_EQ(sum, 3);

    lifetime::AliveToken token;
    token.EndWith(scope);  // the scope ended already: the token ends at once
    token.Guard([&sum] { ++sum; })();
    EXPECT_EQ(sum, 3);
}

}  // namespace
