/*
 * Checks when a particle system starts, which clock it follows and where its particles are born.
 * The fixture hangs one system on a child node and gives it a single burst of four motionless
 * particles, so a test can step Update by hand and know the exact count. Update takes the scaled
 * step first and the unscaled step second.
 */
#include "engine/ui/particle_system.hpp"

#include <gtest/gtest.h>

#include "engine/scene/node.hpp"

namespace engine::ui {
namespace {

class ParticleSystemTest : public testing::Test {
protected:
    ParticleSystemTest() : _root(scene::Node::Create("effects")) {
        auto node = _root->CreateChild("wave");
        node->GetTransform().SetLocalPosition({3, 4, 0});
        // _node and _system own nothing; they stay usable only while _root keeps the tree alive.
        _node = node.get();
        _system = &_node->AddComponent<ParticleSystem>();
        ParticleSettings& settings = _system->Settings();
        // With no steady rate, the burst of 4 at time 0 is the only automatic source, so a count
        // is 4 or 0.
        settings.rateOverTime = 0;
        settings.bursts = {{0, 4}};
        settings.startSpeed = 0;
        settings.startLifetime = 1;
        settings.looping = false;
        settings.duration = 1;
    }

    std::shared_ptr<scene::Node> _root;
    scene::Node* _node = nullptr;
    ParticleSystem* _system = nullptr;
};

TEST_F(ParticleSystemTest, PlaysOnItsFirstUpdateAndDiesAfterTheLifetime) {
    _system->Update(0.5f, 0.5f);
    EXPECT_EQ(_system->ParticleCount(), 4);
    // The two half-second steps add up to exactly the lifetime of 1, so a particle must die on
    // reaching it, not only past it.
    _system->Update(0.5f, 0.5f);
    EXPECT_EQ(_system->ParticleCount(), 0);
    EXPECT_FALSE(_system->IsAlive());
}

TEST_F(ParticleSystemTest, WaitsForPlayWithoutPlayOnAwake) {
    _system->playOnAwake = false;
    _system->Update(0.5f, 0.5f);
    EXPECT_FALSE(_system->IsAlive());
    _system->Play();
    _system->Update(0.5f, 0.5f);
    EXPECT_EQ(_system->ParticleCount(), 4);
}

struct SpaceCase {
    const char* name;
    SimulationSpace space;
    gfx::Vec3 birth;
};

class ParticleSystemSpace : public ParticleSystemTest, public testing::WithParamInterface<SpaceCase> {};

TEST_P(ParticleSystemSpace, BirthsFollowTheSimulationSpace) {
    _system->Settings().simulationSpace = GetParam().space;
    // The child sits at (3, 4) under a parent moved to x = 10, so a world birth lands at (13, 4)
    // while a local one stays at the node's own origin. Emit needs neither Play nor Update first.
    _root->GetTransform().SetLocalPosition({10, 0, 0});
    _system->Emit(1);
    EXPECT_EQ(_system->Particles()[0].position, GetParam().birth);
}

INSTANTIATE_TEST_SUITE_P(Spaces, ParticleSystemSpace,
                         testing::Values(SpaceCase{"Local", SimulationSpace::Local, {0, 0, 0}},
                                         SpaceCase{"World", SimulationSpace::World, {13, 4, 0}}),
                         [](const testing::TestParamInfo<SpaceCase>& info) { return std::string(info.param.name); });

TEST_F(ParticleSystemTest, FollowsScaledTimeUnlessToldOtherwise) {
    _system->Update(0, 0.5f);
    EXPECT_EQ(_system->ParticleCount(), 0);  // paused game: nothing happens yet
    _system->Settings().useUnscaledTime = true;
    _system->Update(0, 0.5f);
    EXPECT_EQ(_system->ParticleCount(), 4);
}

}  // namespace
}  // namespace engine::ui
