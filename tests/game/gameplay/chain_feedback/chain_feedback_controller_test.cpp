/*
 * Runs the chain feedback controller against real resources, tweens and message broker, with only
 * the coin flight replaced by a recorder. A test publishes a merge on the broker, steps the tweens
 * frame by frame and then looks at the praise node, the coin balance, the buffered coins and the
 * recorded flights. Game time and unscaled time are stepped separately, which lets a test pause
 * one while the other runs on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/loop/frame_scheduler.hpp"
#include "engine/loop/game_time.hpp"
#include "engine/platform/random.hpp"
#include "engine/rx/message_broker.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/resources/resources_service.hpp"
#include "game/gameplay/chain_feedback/chain_feedback_controller.hpp"
#include "tests/support/shared_art_kit.hpp"

namespace {

using chain_feedback::ChainFeedbackConfig;
using chain_feedback::ChainFeedbackController;

class RecordingAttractor final : public particles::IParticleAttractorService {
public:
    // Keeps one entry per flight, so comparing the whole vector also catches a flight that starts
    // twice.
    void SpawnCoinParticles(engine::gfx::Vec3, uint32_t amount) override { coins.push_back(amount); }
    void SpawnProgressTargetParticles(engine::gfx::Vec3, int, int, std::function<void(int)>) override {}
    std::vector<uint32_t> coins;
};

// The praise over a HUD canvas, rows of 5 (1 coin), 8 (3 coins) and 12 (7 coins).
class ChainFeedbackControllerTest : public ::testing::Test {
protected:
    static constexpr double KStep = 1.0 / 60;

    ChainFeedbackControllerTest() {
        hud->AddComponent<engine::scene::RectTransform>();
        view = &chain_feedback::ChainFeedbackView::Create(*hud, {0, 0});
        controller = std::make_unique<ChainFeedbackController>(
            *view, config,
            chain_feedback::ChainFeedbackServices{resources, attractor, camera, *test_support::SharedArtKit(), random,
                                                  tweens, broker},
            scope);
        // Initialize has to come before a test publishes its first merge.
        controller->Initialize();
    }
    ~ChainFeedbackControllerTest() override { scope.Dispose(); }

    // Only the chain length varies between tests; the other arguments stay fixed.
    void Merge(int chainLength) {
        broker.Publish(selection::ElementsCombinedEvent(selection::ChainConnectResult(1, chainLength, false, 9)));
    }
    // Seconds of frames; while paused, the game's time stands still.
    void Run(double seconds, bool paused = false) {
        // Passes scaled time first and unscaled time second. Time advances in whole frames, so a
        // run may end slightly after the seconds asked for.
        for (double t = 0; t < seconds; t += KStep) tweens.Update(paused ? 0 : KStep, KStep);
    }
    bool PraiseShown() const { return view->GetNode().ActiveSelf(); }

    // The reward comes first here and the minimum length second, the reverse of the JSON rows.
    ChainFeedbackConfig config{{{1, 5, {"praise/nice"}}, {3, 8, {"praise/great"}}, {7, 12, {"praise/awesome"}}}};
    savegame::ResourcesSavegame record;
    engine::loop::GameTime time;
    engine::loop::FrameScheduler scheduler{time};
    lifetime::Disposer scope;
    // Built from the record, scope and scheduler, so those fields must stay declared above it.
    resources::ResourcesService resources{record, scope, scheduler};
    RecordingAttractor attractor;
    particles::ParticleCamera camera;
    engine::platform::Random random{5};
    engine::tween::TweenManager tweens;
    engine::rx::MessageBroker broker;
    std::shared_ptr<engine::scene::Node> hud = engine::scene::Node::Create("Hud");
    chain_feedback::ChainFeedbackView* view = nullptr;
    // Declared last and therefore destroyed first, while the services it was given still exist.
    std::unique_ptr<ChainFeedbackController> controller;
};

TEST_F(ChainFeedbackControllerTest, ALongChainIsPraisedAndItsCoinsFlyASecondLater) {
    Merge(9);
    Run(0.1);
    EXPECT_FALSE(PraiseShown()) << "the praise follows the merge by 0.15 s";
    Run(0.1);
    EXPECT_TRUE(PraiseShown());
    EXPECT_EQ(resources.Coins().Value(), 3u);
    EXPECT_EQ(resources.BufferedCoins().BufferedAmount(), 3u) << "the counter holds them back";
    // This brings the total to about 1.1 s, just short of the 0.15 s praise delay plus one second;
    // the next run passes it.
    Run(0.9);
    EXPECT_TRUE(attractor.coins.empty());
    Run(0.15);
    EXPECT_EQ(attractor.coins, std::vector<uint32_t>{3});
}

TEST_F(ChainFeedbackControllerTest, AShortChainHidesThePraiseAndPaysNothing) {
    Merge(12);
    Run(0.2);
    // 4 is below the smallest row of 5, so the balance keeps the 7 coins of the first merge.
    Merge(4);
    Run(0.2);
    EXPECT_FALSE(PraiseShown());
    EXPECT_EQ(resources.Coins().Value(), 7u);
}

TEST_F(ChainFeedbackControllerTest, ThePraiseWaitsWhileTheGameIsPausedButTheCoinsFlyOnUnscaledTime) {
    Merge(8);
    Run(1, true);
    EXPECT_FALSE(PraiseShown());
    Run(0.2);
    EXPECT_TRUE(PraiseShown());
    // The praise appeared 0.15 s into the last run, so about 0.05 s of the coins' second had
    // passed; 1.05 s of unscaled time completes it.
    Run(1.05, true);
    EXPECT_EQ(attractor.coins, std::vector<uint32_t>{3});
}

TEST_F(ChainFeedbackControllerTest, LeavingTheSceneShowsTheCoinsItHeldBack) {
    Merge(8);
    Run(0.2);
    // Without coins held back here, the zero after disposal would prove nothing.
    ASSERT_EQ(resources.BufferedCoins().BufferedAmount(), 3u);
    // The fixture's destructor disposes the scope again, so a second Dispose must be harmless.
    scope.Dispose();
    EXPECT_EQ(resources.BufferedCoins().BufferedAmount(), 0u);
    Run(1.5);
    EXPECT_TRUE(attractor.coins.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
