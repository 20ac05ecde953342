#include "game/gameplay/hud_coins/hud_coins_controller.hpp"

#include <gtest/gtest.h>

#include "engine/loop/frame_scheduler.hpp"
#include "game/frame/resources/resources_service.hpp"
#include "game/frame/savegame/savegame.hpp"
#include "game/gameplay/particles/particle_target_service.hpp"

namespace {

using engine::gfx::Vec3;

class HudCoinsTest : public testing::Test {
protected:
    void SetUp() override {
        _resources.AddCoins(120, false);
        _view = &hud_coins::HudCoinsView::Create(*_root, "hudCoinsView", {}, _art, _tweens);
        hud_coins::HudCoinsController(*_view, _resources, _targets, _scope);
        Frame();
    }
    void Frame() {
        _time.BeginFrame(1.0 / 60);
        _scheduler.RunUpdate();
        _tweens.Update(1.0 / 60, 1.0 / 60);
    }

    savegame::Savegame _savegame;
    lifetime::Disposer _scope;
    engine::loop::GameTime _time;
    engine::loop::FrameScheduler _scheduler{_time};
    engine::tween::TweenManager _tweens;
    engine::assets::ArtKit _art;
    resources::ResourcesService _resources{_savegame.Resources, _scope, _scheduler};
    particles::ParticleTargetService _targets;
    std::shared_ptr<engine::scene::Node> _root = engine::scene::Node::Create("root");
    hud_coins::HudCoinsView* _view = nullptr;
};

TEST_F(HudCoinsTest, ShowsTheDisplayedBalanceAndCatchesCoinsForAsLongAsItsScope) {
    EXPECT_EQ(_view->Text().GetText(), "120");
    EXPECT_EQ(_targets.GetTarget(particles::ParticleTargetType::Coin), &_view->Transform());
    _resources.AddCoins(50, true);
    Frame();
    EXPECT_EQ(_view->Text().GetText(), "120") << "coins still flying are not shown";
    _resources.BufferedCoins().Debuffer(20);
    Frame();
    EXPECT_EQ(_view->Text().GetText(), "140");
    EXPECT_NE(_view->Transform().GetTransform().LocalScale().x, 1.0f) << "each landing punches the counter";
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(_view->Transform().GetTransform().LocalScale(), (Vec3{1, 1, 1}));

    _scope.Dispose();
    _resources.AddCoins(5, false);
    Frame();
    EXPECT_EQ(_view->Text().GetText(), "140");
}

TEST_F(HudCoinsTest, AHiddenCounterDoesNotPunch) {
    _view->SetVisible(false);
    _resources.AddCoins(10, true);
    _resources.BufferedCoins().Debuffer(10);
    Frame();
    EXPECT_EQ(_view->Transform().GetTransform().LocalScale(), (Vec3{1, 1, 1}));
}

}  // namespace
