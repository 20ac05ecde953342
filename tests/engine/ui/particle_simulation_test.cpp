/*
 * Runs the particle simulation step by step without rendering and checks how many particles exist,
 * how old they are and where they are. Settings are fixed when a simulation is built; playing
 * starts the emission clock, and advancing it emits, moves, ages and removes particles. Emission
 * and life are separate: a simulation that has stopped emitting remains alive while particles are
 * left, and particles can be emitted by hand without playing. Randomness comes from a seed in the
 * settings, so runs can be compared exactly.
 */
#include "engine/ui/particle_simulation.hpp"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

// The rate is set to zero so that bursts are the sole automatic source and counts can be
// predicted.
ParticleSettings BurstsOnly(std::vector<ParticleBurst> bursts, float lifetime, float duration, bool looping) {
    ParticleSettings settings;
    settings.rateOverTime = 0;
    settings.bursts = std::move(bursts);
    settings.startLifetime = lifetime;
    settings.duration = duration;
    settings.looping = looping;
    return settings;
}

// Steps of 1/8 s are exact in binary, so burst moments fall on step ends exactly.
constexpr float KStep = 0.125f;

TEST(ParticleSimulation, BurstsEmitAtTheirTimesAndDieAfterTheirLifetime) {
    ParticleSimulation simulation(BurstsOnly({{0, 5}, {0.5f, 10}}, 1, 2, false));
    simulation.Play();
    struct Expect {
        float time;
        int count;
    };
    // The burst of 5 at 0 s dies at 1.0 s and the burst of 10 at 0.5 s dies at 1.5 s, giving 5,
    // 15, 10, 0. A burst on the end of a step belongs to that step, and a particle is gone once
    // its age reaches its lifetime.
    const std::vector<Expect> timeline = {{0.125f, 5}, {0.375f, 5}, {0.5f, 15}, {0.875f, 15},
                                          {1.0f, 10},  {1.375f, 10}, {1.5f, 0}};
    for (const Expect& expect : timeline) {
        while (simulation.Time() < expect.time) simulation.Advance(KStep, {});
        EXPECT_EQ(simulation.ParticleCount(), expect.count) << "at " << expect.time << " s";
    }
    EXPECT_TRUE(simulation.IsAlive());  // still emitting until the cycle ends at 2 s
    simulation.Advance(0.5f, {});
    EXPECT_FALSE(simulation.IsEmitting());
    EXPECT_FALSE(simulation.IsAlive());
}

TEST(ParticleSimulation, LoopingRearmsBurstsEveryCycle) {
    ParticleSimulation simulation(BurstsOnly({{0.5f, 3}}, 0.25f, 1, true));
    simulation.Play();
    std::vector<float> burstMoments;
    int previous = 0;
    for (int step = 1; step <= 24; ++step) {
        simulation.Advance(KStep, {});
        // Particles live 0.25 s, much less than the 1 s cycle, so the count is back to zero before
        // the next burst and a rise marks a burst. The 24 steps cover three cycles.
        if (simulation.ParticleCount() > previous) burstMoments.push_back(step * KStep);
        previous = simulation.ParticleCount();
    }
    EXPECT_EQ(burstMoments, (std::vector<float>{0.5f, 1.5f, 2.5f}));
}

TEST(ParticleSimulation, RateEmitsEvenlyAndBirthsAreAgedWithinTheStep) {
    ParticleSettings settings;
    settings.rateOverTime = 4;
    settings.startLifetime = 10;
    ParticleSimulation simulation(settings);
    simulation.Play();
    simulation.Advance(0.5f, {});
    ASSERT_EQ(simulation.ParticleCount(), 2);
    // At 4 per second births fall at 0.25 s and 0.5 s, none at time zero. The first has already
    // lived 0.25 s when the step ends, and the second is born exactly then.
    EXPECT_FLOAT_EQ(simulation.Particles()[0].age, 0.25f);
    EXPECT_FLOAT_EQ(simulation.Particles()[1].age, 0.0f);
}

TEST(ParticleSimulation, OneLongStepMatchesManyShortOnes) {
    ParticleSettings settings;
    settings.rateOverTime = 16;
    settings.bursts = {{0.25f, 4}};
    settings.startSpeed = {1, 3};
    settings.startLifetime = {2, 3};
    settings.gravity = {0, -9.8f};
    ParticleSimulation coarse(settings);
    ParticleSimulation fine(settings);
    coarse.Play();
    fine.Play();
    // Both simulations share settings and seed, so their random draws must follow birth order and
    // not the number of steps. Gravity makes this strict: simple stepwise integration would give
    // positions that depend on the step length. The shortest lifetime is 2 s, so nobody dies
    // within this second.
    coarse.Advance(1, {});
    for (int i = 0; i < 8; ++i) fine.Advance(KStep, {});
    ASSERT_EQ(coarse.ParticleCount(), fine.ParticleCount());
    for (int i = 0; i < coarse.ParticleCount(); ++i) {
        EXPECT_NEAR(coarse.Particles()[i].position.x, fine.Particles()[i].position.x, 1e-4);
        EXPECT_NEAR(coarse.Particles()[i].position.y, fine.Particles()[i].position.y, 1e-4);
    }
}

TEST(ParticleSimulation, StopEndsEmissionButLetsParticlesLiveAndPlayStartsAfresh) {
    ParticleSimulation simulation(BurstsOnly({{0, 2}}, 1, 5, true));
    simulation.Play();
    simulation.Advance(0.5f, {});
    simulation.Stop();
    simulation.Advance(0.25f, {});
    EXPECT_EQ(simulation.ParticleCount(), 2);
    EXPECT_TRUE(simulation.IsAlive());
    // This brings the age to 0.5 + 0.25 + 0.25 = 1 s, the full lifetime, so nothing is left to
    // keep the stopped simulation alive.
    simulation.Advance(0.25f, {});
    EXPECT_FALSE(simulation.IsAlive());

    simulation.Play();
    EXPECT_EQ(simulation.Time(), 0);
    simulation.Advance(KStep, {});
    // The burst at time zero fires again, which shows that playing rearms bursts as well as
    // resetting the clock.
    EXPECT_EQ(simulation.ParticleCount(), 2);
}

TEST(ParticleSimulation, EmitAndClearWorkWhetherPlayingOrNot) {
    ParticleSimulation simulation(BurstsOnly({}, 1, 1, false));
    simulation.Emit(3, {2, 3});
    EXPECT_EQ(simulation.ParticleCount(), 3);
    EXPECT_EQ(simulation.Particles()[0].position, (gfx::Vec3{2, 3}));
    EXPECT_TRUE(simulation.IsAlive());
    simulation.Clear();
    EXPECT_EQ(simulation.ParticleCount(), 0);
    EXPECT_FALSE(simulation.IsAlive());
}

TEST(ParticleSimulation, TheSeedFixesTheParticlesDrawn) {
    ParticleSettings settings = BurstsOnly({{0, 5}}, 1, 1, false);
    settings.startSpeed = {1, 10};
    // Builds a new simulation per call so the random sequence starts from the seed again and not
    // from where an earlier run left it.
    auto speeds = [](ParticleSettings s) {
        ParticleSimulation simulation(std::move(s));
        simulation.Play();
        simulation.Advance(KStep, {});
        std::vector<float> result;
        for (const Particle& p : simulation.Particles()) result.push_back(p.velocity.Length());
        return result;
    };
    const auto first = speeds(settings);
    EXPECT_EQ(first, speeds(settings));
    settings.seed = 2;
    EXPECT_NE(first, speeds(settings));
}

TEST(ParticleSimulation, FadesAlphaOverLifetimeFromTheStartColour) {
    ParticleSettings settings = BurstsOnly({}, 1, 1, false);
    settings.startColor = gfx::Color{1, 0, 0, 0.8f};
    settings.alphaAtBirth = 1;
    settings.alphaAtDeath = 0;
    ParticleSimulation simulation(settings);
    simulation.Emit(1, {});
    simulation.Advance(0.25f, {});
    // A quarter of the way through its life the fade factor is 0.75, and it multiplies the
    // starting alpha: 0.8 × 0.75 = 0.6.
    EXPECT_FLOAT_EQ(simulation.Particles()[0].color.a, 0.6f);
    EXPECT_EQ(simulation.Particles()[0].color.r, 1);
}

TEST(ParticleSimulation, NeverExceedsTheParticleCap) {
    ParticleSettings settings = BurstsOnly({{0, 50}}, 1, 1, false);
    settings.maxParticles = 20;
    ParticleSimulation simulation(settings);
    simulation.Play();
    simulation.Advance(KStep, {});
    // The burst of 50 was already cut to 20, so the cap has to hold for particles emitted by hand
    // too.
    simulation.Emit(5, {});
    EXPECT_EQ(simulation.ParticleCount(), 20);
}

TEST(ParticleSimulation, ALoopOfNoLengthPlaysOnceInsteadOfSpinning) {
    // A cycle of zero length uses up no time, so repeating it to fill a step would never finish.
    // The burst at time zero must still go off once before emission ends.
    ParticleSimulation simulation(BurstsOnly({{0, 2}}, 1, 0, true));
    simulation.Play();
    simulation.Advance(KStep, {});
    EXPECT_EQ(simulation.ParticleCount(), 2);
    EXPECT_FALSE(simulation.IsEmitting());
}

}  // namespace
}  // namespace engine::ui
