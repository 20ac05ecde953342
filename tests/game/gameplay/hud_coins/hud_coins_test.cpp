#include <gtest/gtest.h>

#include "engine/di/context.hpp"
#include "engine/loop/frame_scheduler.hpp"
#include "game/frame/resources/resources_service.hpp"
#include "game/frame/views/view_builder.hpp"
#include "game/gameplay/hud_coins/hud_coins_controller.hpp"
#include "game/gameplay/hud_coins/hud_coins_installer.hpp"
#include "game/gameplay/particles/particle_target_service.hpp"

namespace {

using engine::di::Context;
using engine::gfx::Vec3;
using particles::ParticleTargetType;

// A coins counter made through the game context's factory, over a real balance.
class HudCoinsTest : public testing::Test {
protected:
    HudCoinsTest() {
        _context->BindInstance(_resources).As<resources::IResourcesService>();
        _context->BindInstance(_targets).As<particles::IParticleTargetService>();
        _context->Install(hud_coins::HudCoinsInstaller());
        _context->Start();
        _factory = _context->Resolve<hud_coins::HudCoinsController::Factory>();
    }
    ~HudCoinsTest() override { _context->End(); }

    hud_coins::HudCoinsView& AddCounter(const std::string& name, lifetime::IDisposer& scope) {
        auto& view = hud_coins::HudCoinsView::Create(*_root, name, {0, 0}, _art, _tweens);
        _factory->Create(view, scope);
        return view;
    }
    void Frame(double unscaled = 1.0 / 60) {
        _tweens.Update(0, unscaled);  // paused: the punch runs on unscaled time
        _time.BeginFrame(unscaled);
        _scheduler.RunUpdate();
    }
    void Land(uint32_t coins) {
        _resources->BufferedCoins().Debuffer(coins);
        Frame();
    }
    static std::string TextOf(const hud_coins::HudCoinsView& view) { return view.Text().GetText(); }

    savegame::ResourcesSavegame _record{100};
    lifetime::Disposer _gameScope;
    engine::loop::GameTime _time;
    engine::loop::FrameScheduler _scheduler{_time};
    std::shared_ptr<resources::ResourcesService> _resources =
        std::make_shared<resources::ResourcesService>(_record, _gameScope, _scheduler);
    std::shared_ptr<particles::ParticleTargetService> _targets = std::make_shared<particles::ParticleTargetService>();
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
    _resources->AddCoins(30, true);
    Frame();
    EXPECT_EQ(TextOf(view), "100") << "held back while the coins fly";
    Land(10);
    EXPECT_EQ(TextOf(view), "110");
    EXPECT_NE(view.Transform().GetTransform().LocalScale(), (Vec3{1, 1, 1})) << "punching";
    Land(10);
    Land(10);
    EXPECT_EQ(TextOf(view), "130");
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(view.Transform().GetTransform().LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(view.Text().GetNode().GetTransform().LocalScale(), (Vec3{1, 1, 1}));
}

TEST_F(HudCoinsTest, AHiddenCounterDoesNotPunchButItsTextStillFollows) {
    lifetime::Disposer scope;
    Frame();
    auto& view = AddCounter("coins", scope);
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
    hidden.SetVisible(false);
    EXPECT_EQ(_targets->GetTarget(ParticleTargetType::Coin), &shown.Transform());
    hidden.SetVisible(true);
    EXPECT_EQ(_targets->GetTarget(ParticleTargetType::Coin), &hidden.Transform());
    first.Dispose();
    EXPECT_EQ(_targets->GetTarget(ParticleTargetType::Coin), &shown.Transform());

    second.Dispose();
    _resources->AddCoins(7, false);
    Frame();
    EXPECT_EQ(TextOf(shown), "100") << "an ended counter follows nothing";
    EXPECT_EQ(_targets->GetTarget(ParticleTargetType::Coin), nullptr);
}

}  // namespace
