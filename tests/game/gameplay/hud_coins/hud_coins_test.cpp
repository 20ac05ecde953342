/*
 * Checks coins counters that are built by the factory a started context provides and that show a
 * real, buffered balance. Coins added as flying are held back until Land releases them, and a
 * frame then carries the new balance to the text. Each counter lives as long as the scope given to
 * AddCounter, which also decides how long it serves as a target for flying coins. The shop stub's
 * properties drive the dot and the shop button, and a click is observed through the message broker
 * and the audio recorder.
 */
#include <gtest/gtest.h>

#include "engine/di/context.hpp"
#include "engine/loop/frame_scheduler.hpp"
#include "game/frame/resources/resources_service.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/gameplay/hud_coins/hud_coins_controller.hpp"
#include "game/gameplay/hud_coins/hud_coins_installer.hpp"
#include "game/gameplay/core/open_shop_command.hpp"
#include "game/gameplay/particles/particle_target_service.hpp"
#include "tests/game/frame/popups/click.hpp"
#include "tests/support/recording_audio_service.hpp"
#include "tests/support/stub_shop.hpp"

namespace {

using engine::di::Context;
using engine::gfx::Vec3;
using particles::ParticleTargetType;

// A coins counter made through the game context's factory, over a real balance.
class HudCoinsTest : public testing::Test {
protected:
    // The counter's dependencies are bound before the installer is added, and the factory is
    // resolved only after Start.
    HudCoinsTest() {
        _context->BindInstance(_resources).As<resources::IResourcesService>();
        _context->BindInstance(_targets).As<particles::IParticleTargetService>();
        _context->BindInstance(_shop).As<shop::IShopModel>().As<shop::IShopPackageModelPool>();
        _context->BindInstance(_broker).AsSelf();
        _context->BindInstance(_audio).As<audio::IAudioService>();
        _context->Install(hud_coins::HudCoinsInstaller());
        _context->Start();
        _factory = _context->Resolve<hud_coins::HudCoinsController::Factory>();
    }
    ~HudCoinsTest() override { _context->End(); }

    // The factory's result is dropped, so a test ends a counter through `scope`. Without
    // `withShopButton` the view's ShopButton is null.
    hud_coins::HudCoinsView& AddCounter(const std::string& name, lifetime::IDisposer& scope,
                                        bool withShopButton = false) {
        auto& view = hud_coins::HudCoinsView::Create(*_root, name, {0, 0}, _art, _tweens, withShopButton);
        _factory->Create(view, scope);
        return view;
    }
    void Frame(double unscaled = 1.0 / 60) {
        _tweens.Update(0, unscaled);  // paused: the punch runs on unscaled time
        _time.BeginFrame(unscaled);
        _scheduler.RunUpdate();
    }
    // Stands in for a particle's arrival: it releases part of the held-back coins, then runs a
    // frame so that the text can follow.
    void Land(uint32_t coins) {
        _resources->BufferedCoins().Debuffer(coins);
        Frame();
    }
    static std::string TextOf(const hud_coins::HudCoinsView& view) { return view.Text().GetText(); }

    // The balance starts at 100, the base of the numbers expected below.
    savegame::ResourcesSavegame _record{100};
    lifetime::Disposer _gameScope;
    engine::loop::GameTime _time;
    engine::loop::FrameScheduler _scheduler{_time};
    std::shared_ptr<resources::ResourcesService> _resources =
        std::make_shared<resources::ResourcesService>(_record, _gameScope, _scheduler);
    std::shared_ptr<particles::ParticleTargetService> _targets = std::make_shared<particles::ParticleTargetService>();
    std::shared_ptr<test_support::StubShop> _shop = std::make_shared<test_support::StubShop>();
    std::shared_ptr<engine::rx::MessageBroker> _broker = std::make_shared<engine::rx::MessageBroker>();
    std::shared_ptr<test_support::RecordingAudioService> _audio = std::make_shared<test_support::RecordingAudioService>();
    std::shared_ptr<Context> _context = Context::CreateRoot();
    std::shared_ptr<hud_coins::HudCoinsController::Factory> _factory;
    engine::tween::TweenManager _tweens;
    engine::assets::ArtKit _art;
    std::shared_ptr<engine::scene::Node> _root = views::CreateCanvasRoot("root", 0);
};

TEST_F(HudCoinsTest, TextFollowsTheShownBalanceAndEachLandingPunchesBackToRest) {
    lifetime::Disposer scope;
    Frame();
    auto& view = AddCounter("coins", scope);
    EXPECT_EQ(TextOf(view), "100");
    // The balance is now 130, of which 30 are held back, so the text stays at 100. The three
    // landings of 10 bring it to 110, 120 and 130.
    _resources->AddCoins(30, true);
    Frame();
    EXPECT_EQ(TextOf(view), "100") << "held back while the coins fly";
    Land(10);
    EXPECT_EQ(TextOf(view), "110");
    EXPECT_NE(view.Transform().GetTransform().LocalScale(), (Vec3{1, 1, 1})) << "punching";
    // These two landings follow within a frame of each other, while the first punch is still under
    // way. Overlapping punches must not add up to a lasting change of scale.
    Land(10);
    Land(10);
    EXPECT_EQ(TextOf(view), "130");
    // 30 frames are half a second, enough for the punches to end. The exact comparison with 1
    // would show any scale left over, on the view or on its text.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(view.Transform().GetTransform().LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(view.Text().GetNode().GetTransform().LocalScale(), (Vec3{1, 1, 1}));
}

TEST_F(HudCoinsTest, AHiddenCounterDoesNotPunchButItsTextStillFollows) {
    lifetime::Disposer scope;
    Frame();
    auto& view = AddCounter("coins", scope);
    // Hiding the view must stop only the punch. The text still has to be right when the counter is
    // shown again.
    view.SetVisible(false);
    _resources->AddCoins(5, true);
    Land(5);
    EXPECT_EQ(TextOf(view), "105");
    EXPECT_EQ(view.Transform().GetTransform().LocalScale(), (Vec3{1, 1, 1}));
}

TEST_F(HudCoinsTest, CoinsGoToTheFirstActiveCounterUntilItsScopeEnds) {
    lifetime::Disposer first;
    lifetime::Disposer second;
    Frame();
    auto& hidden = AddCounter("hidden", first);
    auto& shown = AddCounter("shown", second);
    // The hidden counter was registered first, so it wins again as soon as it is visible. The
    // target is chosen at each request, not fixed at registration.
    hidden.SetVisible(false);
    EXPECT_EQ(_targets->GetTarget(ParticleTargetType::Coin), &shown.Transform());
    hidden.SetVisible(true);
    EXPECT_EQ(_targets->GetTarget(ParticleTargetType::Coin), &hidden.Transform());
    first.Dispose();
    EXPECT_EQ(_targets->GetTarget(ParticleTargetType::Coin), &shown.Transform());

    // With both scopes ended, 7 coins are added without holding them back. The balance moves on,
    // but the text stays at 100 and no target is left for coins.
    second.Dispose();
    _resources->AddCoins(7, false);
    Frame();
    EXPECT_EQ(TextOf(shown), "100") << "an ended counter follows nothing";
    EXPECT_EQ(_targets->GetTarget(ParticleTargetType::Coin), nullptr);
}

TEST_F(HudCoinsTest, TheDotShowsWhileEitherAdPackageRaisesItsBubble) {
    lifetime::Disposer scope;
    auto& view = AddCounter("coins", scope);
    const auto& dot = *view.GetNode().Find("newNotificationBubble");
    const struct {
        bool coins;
        // Each case changes one flag from the state before it. The step from both to spins alone
        // shows that one package dropping its bubble doesn't hide the dot while the other still
        // raises it.
        bool spins;
    } cases[] = {{true, false}, {true, true}, {false, true}, {false, false}};
    EXPECT_FALSE(dot.ActiveSelf());
    for (const auto& c : cases) {
        _shop->coinAd.bubble.SetValue(c.coins);
        _shop->spinsAd.bubble.SetValue(c.spins);
        EXPECT_EQ(dot.ActiveSelf(), c.coins || c.spins) << c.coins << c.spins;
    }
}

TEST_F(HudCoinsTest, TheShopButtonShowsOnEveryLiveCounterOnceTheShopIsUnlockedAndOpensTheShop) {
    lifetime::Disposer scope;
    auto& bar = AddCounter("bar", scope, true);
    auto& panel = AddCounter("panel", scope);
    ASSERT_NE(bar.ShopButton(), nullptr);
    EXPECT_EQ(panel.ShopButton(), nullptr);
    EXPECT_FALSE(bar.ShopButton()->GetNode().ActiveSelf());
    _shop->unlocked.SetValue(true);
    EXPECT_TRUE(bar.ShopButton()->GetNode().ActiveSelf());

    // The category is optional, so the list can tell a request without a category from no request
    // at all.
    std::vector<std::optional<rewards::ItemType>> requests;
    auto watch = _broker->Receive<shop::OpenShopCommand>().Subscribe(
        [&](const shop::OpenShopCommand& command) { requests.push_back(command.CategoryType); });
    popups::testing::Click(*bar.ShopButton());
    EXPECT_EQ(requests, std::vector<std::optional<rewards::ItemType>>{std::nullopt}) << "no category: no scrolling";
    EXPECT_EQ(_audio->played, std::vector<std::string>{"click"});
    // The handler writes to a local list by reference, while the broker belongs to the fixture and
    // outlives it. The subscription therefore ends inside the test.
    watch->Dispose();
}

}  // namespace
