/*
 * Plays wave and burst effects through the element effect factory and checks their look, their
 * length and the return of their views. The fixture builds an app context with the tweens and the
 * art kit, then a child context for the scene, and resolves the factory from that child. A test
 * creates an effect, steps time with Run, and finds what is playing by walking the active nodes
 * under the effects parent. A view that has gone back to its pool no longer shows up in that walk.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/art_kit.hpp"
#include "engine/di/di.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/material.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/particle_system.hpp"
#include "game/frame/lifetime/disposer_installer.hpp"
#include "game/gameplay/effects/burst_effect_view.hpp"
#include "game/gameplay/effects/effects_installer.hpp"
#include "game/gameplay/effects/i_element_effect_factory.hpp"
#include "game/gameplay/effects/wave_explosion_controller.hpp"
#include "tests/support/shared_art_kit.hpp"

namespace {

using effects::WaveExplosionController;
using engine::gfx::Vec2;

// The gameplay scene's effects over a camera that shows 9.6 units above and below
// its centre, on fixed steps of the game's time.
class EffectsTest : public ::testing::Test {
protected:
    static constexpr double KStep = 1.0 / 60;

    // The order matters: the camera exists before the effects installer is handed it, the app
    // context is started before its child is made, and the child is started before the factory is
    // resolved from it.
    EffectsTest() {
        auto cameraNode = root->CreateChild("Camera");
        cameraNode->GetTransform().SetPosition({0, 0, -10});
        camera = &cameraNode->AddComponent<engine::scene::Camera>();
        camera->orthographicSize = 9.6f;
        app->Install(lifetime::DisposerInstaller());
        app->BindInstance(tweens).AsSelf();
        app->BindInstance(test_support::SharedArtKit()).AsSelf();
        app->Start();
        scene = app->CreateChild();
        scene->Install(effects::EffectsInstaller(effectsParent, *camera));
        scene->Start();
        factory = scene->Resolve<effects::IElementEffectFactory>();
    }
    ~EffectsTest() override { app->End(); }

    // Takes whole steps while t is below `seconds`: Run(KStep) makes exactly one step, and a span
    // between two multiples of the step is rounded up. Within a step the tweens move before the
    // particles.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += KStep) {
            tweens->Update(KStep, KStep);
            UpdateParticles(*root);
        }
    }

    // Visits the whole tree. The particles of an inactive node stand still, but its children are
    // visited all the same.
    static void UpdateParticles(engine::scene::Node& node) {
        if (auto* particles = node.GetComponent<engine::ui::ParticleSystem>(); particles && node.ActiveSelf())
            particles->Update(static_cast<float>(KStep), static_cast<float>(KStep));
        for (const auto& child : node.Children()) UpdateParticles(*child);
    }

    // The spawned views of one kind, under its pool's group.
    template <class TView>
    std::vector<TView*> Shown() {
        // Looks exactly two levels down, pool group and then view, and keeps the order of the
        // children. Inactive children are views waiting in the pool and are left out.
        std::vector<TView*> shown;
        for (const auto& group : effectsParent->Children())
            for (const auto& child : group->Children())
                if (auto* view = child->GetComponent<TView>(); view && child->ActiveSelf()) shown.push_back(view);
        return shown;
    }

    std::shared_ptr<engine::scene::Node> root = engine::scene::Node::Create("Scene");
    std::shared_ptr<engine::scene::Node> effectsParent = root->CreateChild("Effects");
    engine::scene::Camera* camera = nullptr;
    std::shared_ptr<engine::tween::TweenManager> tweens = std::make_shared<engine::tween::TweenManager>();
    std::shared_ptr<engine::di::Context> app = engine::di::Context::CreateRoot();
    std::shared_ptr<engine::di::Context> scene;
    std::shared_ptr<effects::IElementEffectFactory> factory;
};

TEST_F(EffectsTest, AWaveWidensAndStrengthensOverItsDurationThenGoesBack) {
    factory->CreateWaveExplosion({0, 0});
    auto shown = Shown<effects::WaveExplosionView>();
    ASSERT_EQ(shown.size(), 1u);
    // Kept from before the view goes back, so that the wave's last values can still be read when
    // no view is shown any more.
    const auto material = shown[0]->Renderer().material;
    EXPECT_FLOAT_EQ(material->GetFloat(WaveExplosionController::Radius), 0.2f);
    EXPECT_FLOAT_EQ(material->GetFloat(WaveExplosionController::Amplitude), 0.01f);
    EXPECT_NEAR(material->GetFloat(WaveExplosionController::CenterX), 0.5f, 1e-4);
    EXPECT_NEAR(material->GetFloat(WaveExplosionController::CenterY), 0.5f, 1e-4);

    Run(0.25);
    const float halfway = material->GetFloat(WaveExplosionController::Radius);
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.3f);
    // With the first run this makes about 0.55 seconds, past the wave's end: the radius has gone
    // from 0.2 to 0.3, the amplitude from 0.01 to 0.02, and the view is back in its pool.
    Run(0.3);
    EXPECT_FLOAT_EQ(material->GetFloat(WaveExplosionController::Radius), 0.3f);
    EXPECT_FLOAT_EQ(material->GetFloat(WaveExplosionController::Amplitude), 0.02f);
    EXPECT_TRUE(Shown<effects::WaveExplosionView>().empty());
}

// The camera shows y from 9.6 down to -9.6, 19.2 units in all. World y 9.5 is (9.6 - 9.5) / 19.2 =
// 0.005 from the top, and -9.5 is 19.1 / 19.2 = 0.995.
TEST_F(EffectsTest, AWaveCentreIsInViewportUnitsWithYRunningDown) {
    const struct {
        float worldY;
        float centerY;
    } cases[] = {{9.5f, 0.005f}, {-9.5f, 0.995f}};
    for (const auto& c : cases) {
        factory->CreateWaveExplosion({0, c.worldY});
        auto shown = Shown<effects::WaveExplosionView>();
        ASSERT_FALSE(shown.empty());
        // No time passes between the cases, so the first wave is still shown during the second
        // one; back() picks the newer.
        EXPECT_NEAR(shown.back()->Renderer().material->GetFloat(WaveExplosionController::CenterY), c.centerY, 0.01)
            << c.worldY;
    }
}

TEST_F(EffectsTest, OverlappingWavesKeepTheirOwnMaterials) {
    factory->CreateWaveExplosion({0, 0});
    // Puts the first wave halfway, so the two radii differ. With a shared material the second
    // wave's start would reset the first.
    Run(0.25);
    factory->CreateWaveExplosion({0, 5});
    auto shown = Shown<effects::WaveExplosionView>();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0]->Renderer().material, shown[1]->Renderer().material);
    EXPECT_NE(shown[0]->Renderer().material->GetFloat(WaveExplosionController::Radius),
              shown[1]->Renderer().material->GetFloat(WaveExplosionController::Radius));
}

TEST_F(EffectsTest, EachBurstPlaysAtItsPositionAndGoesBackAfterItsDuration) {
    factory->CreateTransformEffect({1, 2});
    factory->CreateNextTierTransformEffect({-1, -2});
    auto same = Shown<effects::ElementTransformEffectView>();
    auto next = Shown<effects::ElementNextTierTransformEffectView>();
    ASSERT_EQ(same.size(), 1u);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_FLOAT_EQ(same[0]->GetNode().GetTransform().Position().x, 1);
    EXPECT_FLOAT_EQ(next[0]->GetNode().GetTransform().Position().y, -2);
    Run(KStep);
    EXPECT_GT(same[0]->GetNode().GetComponent<engine::ui::ParticleSystem>()->ParticleCount(), 0);

    // One duration serves for both bursts, so the next-tier burst must be over by then too.
    Run(same[0]->Duration() + KStep);
    EXPECT_TRUE(Shown<effects::ElementTransformEffectView>().empty());
    EXPECT_TRUE(Shown<effects::ElementNextTierTransformEffectView>().empty());
}

TEST_F(EffectsTest, TheScenesEndReturnsWhatIsStillPlaying) {
    factory->CreateTransformEffect({0, 0});
    factory->CreateWaveExplosion({0, 0});
    // Both effects are still playing here, as no time has been run. The tween manager belongs to
    // the app context, so it can still be asked afterwards whether a tween was left behind.
    scene->End();
    EXPECT_TRUE(Shown<effects::ElementTransformEffectView>().empty());
    EXPECT_TRUE(Shown<effects::WaveExplosionView>().empty());
    EXPECT_EQ(tweens->ActiveCount(), 0u);
}

}  // namespace
