/*
 * Drives a particle emitter by hand, advancing it with Simulate in chosen time steps and checking
 * the live count, ages and colours. EmitterRig gives the emitter a rate of ten a second and
 * lifetimes of up to half a second, and the expected counts follow from those figures. Play has to
 * come before Simulate for anything to be emitted. The last test builds a small tree of scene
 * objects to see how far Play and Stop reach.
 */
#include "Platform/Particles/ParticleSystem.h"

#include "Platform/Engine/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vorek::Platform::Particles {
namespace {

struct EmitterRig {
    EmitterRig()
    {
        system.rateOverTime = 10.0f;
        system.startLifetimeMin = 0.2f;
        system.startLifetimeMax = 0.5f;
    }
    Engine::SceneObject object{"Emitter"};
    // Must stay below object, which has to exist before a part can be added to it.
    ParticleSystem& system = object.AddPart<ParticleSystem>();
};

TEST(ParticleSystem, EmitsByRateCarryingFractionsAndLivesTheLongestLifetime)
{
    EmitterRig rig;
    EXPECT_FALSE(rig.system.isPlaying());
    rig.system.Simulate(1.0f);
    EXPECT_EQ(rig.system.particleCount(), 0) << "an emitter that was not played emits nothing";

    rig.system.Play();
    // Three steps of 0.05 at ten a second make 1.5 particles: one is born and the half is carried,
    // so the next step completes the second.
    for (int i = 0; i < 3; ++i) rig.system.Simulate(0.05f);
    EXPECT_EQ(rig.system.particleCount(), 1) << "half a particle a frame adds up";
    rig.system.Simulate(0.05f);
    EXPECT_EQ(rig.system.particleCount(), 2);
    rig.system.Simulate(0.3f);
    EXPECT_EQ(rig.system.particleCount(), 5);
    EXPECT_FLOAT_EQ(rig.system.oldestParticleAge(), 0.4f);
    // At 0.6 seconds the sixth is born while the first, born at 0.1, reaches 0.5 and dies. The
    // oldest is then the one born at 0.2, again aged 0.4.
    rig.system.Simulate(0.1f);
    EXPECT_EQ(rig.system.particleCount(), 5) << "the first dies at the maximum start lifetime as one is born";
    EXPECT_FLOAT_EQ(rig.system.oldestParticleAge(), 0.4f);
}

TEST(ParticleSystem, StopEmittingLetsParticlesRunOutWhileStopAndClearRemoveThem)
{
    EmitterRig rig;
    rig.system.burstCount = 3;
    rig.system.Play();
    EXPECT_EQ(rig.system.particleCount(), 3);
    rig.system.StopEmitting();
    EXPECT_TRUE(rig.system.isPlaying());
    EXPECT_FALSE(rig.system.isEmitting());
    rig.system.Simulate(0.3f);
    EXPECT_EQ(rig.system.particleCount(), 3) << "no new particles, the old ones live on";
    EXPECT_TRUE(rig.system.isPlaying());
    rig.system.Simulate(0.2f);
    EXPECT_EQ(rig.system.particleCount(), 0);
    EXPECT_FALSE(rig.system.isPlaying()) << "stops once the last particle died";

    rig.system.Play();
    rig.system.Clear();
    EXPECT_EQ(rig.system.particleCount(), 0);
    EXPECT_TRUE(rig.system.isEmitting()) << "clearing keeps the emission";
    // A tenth of a second yields one particle by rate; the burst of three belongs to Play and is
    // not repeated after Clear.
    rig.system.Simulate(0.1f);
    EXPECT_EQ(rig.system.particleCount(), 1);
    rig.system.Stop();
    EXPECT_FALSE(rig.system.isPlaying());
    EXPECT_EQ(rig.system.particleCount(), 0);
}

TEST(ParticleSystem, DisabledEmissionKeepsPlayingWithoutNewParticlesAndColoursAreTakenAtBirth)
{
    EmitterRig rig;
    rig.system.startColor = {1.0f, 0.0f, 0.0f, 1.0f};
    rig.system.Play();
    rig.system.Simulate(0.1f);
    rig.system.startColor = {0.0f, 0.0f, 1.0f, 1.0f};
    rig.system.SetEmissionEnabled(false);
    rig.system.Simulate(0.2f);
    EXPECT_TRUE(rig.system.isPlaying());
    EXPECT_EQ(rig.system.particleCount(), 1);
    rig.system.SetEmissionEnabled(true);
    // Only one is added, so the 0.2 seconds spent disabled did not build up two more to be
    // released now.
    rig.system.Simulate(0.1f);
    ASSERT_EQ(rig.system.particleCount(), 2);
    EXPECT_EQ(rig.system.particleColors()[0].r, 1.0f);
    EXPECT_EQ(rig.system.particleColors()[1].b, 1.0f);

    rig.system.maxParticles = 2;
    rig.system.Simulate(0.1f);
    EXPECT_EQ(rig.system.particleCount(), 2) << "capped at the most alive at once";
}

TEST(ParticleSystem, PlayAndStopReachTheChildrenOnlyWhenAsked)
{
    EmitterRig root;
    Engine::SceneObject childObject{"Child"};
    Engine::SceneObject grandchildObject{"Grandchild"};
    childObject.transform().SetParent(&root.object.transform());
    grandchildObject.transform().SetParent(&childObject.transform());
    grandchildObject.SetActive(false);
    auto& child = childObject.AddPart<ParticleSystem>();
    auto& grandchild = grandchildObject.AddPart<ParticleSystem>();

    root.system.Play(false);
    EXPECT_TRUE(root.system.isPlaying());
    EXPECT_FALSE(child.isPlaying());
    root.system.Play(true);
    EXPECT_TRUE(child.isPlaying());
    EXPECT_TRUE(grandchild.isPlaying()) << "inactive objects below are reached too";

    child.Simulate(0.5f);
    // Makes sure the child has particles, or the zero count after Stop(true) would prove nothing.
    ASSERT_GT(child.particleCount(), 0);
    root.system.Stop(false);
    EXPECT_FALSE(root.system.isPlaying());
    EXPECT_TRUE(child.isPlaying());
    root.system.Stop(true);
    EXPECT_FALSE(child.isPlaying());
    EXPECT_EQ(child.particleCount(), 0);
    EXPECT_FALSE(grandchild.isPlaying());

    const auto loose = std::make_shared<ParticleSystem>();
    loose->Play(true);
    EXPECT_TRUE(loose->isPlaying()) << "an emitter without an object plays alone";
}

} // namespace
} // namespace Vorek::Platform::Particles
