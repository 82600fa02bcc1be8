/*
 * Checks SoundFactory on bare contexts, with no systems or middleware running, so the tests see
 * just the components and flags that the factory itself writes.
 */
#include "Systems/AudioSystems/SoundFactory.h"

#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

#include <vector>

using Vorek::Systems::AudioSystems::SoundFactory;

namespace {

class SoundFactoryTest : public ::testing::Test {
protected:
    GameEntity& SoundOf(std::uint64_t owner)
    {
        GameEntity& sound = SoundFactory::AudioSoundComponent(*contexts.game, "event:/Test");
        sound.AddSoundOwner(owner);
        return sound;
    }

    Contexts contexts;
};

TEST_F(SoundFactoryTest, AOneShotSoundIsNotSaved)
{
    GameEntity& sound = SoundFactory::AudioSoundComponent(*contexts.game, "event:/Screen/Empty_Space_Tap");

    EXPECT_EQ(sound.audioSound().Path, "event:/Screen/Empty_Space_Tap");
    EXPECT_EQ(sound.selfDestructableSound().DestructMarker, "");
    EXPECT_FALSE(sound.isSavableEntity());
    // The two are the path and the self-destruct component, so nothing else, such as an owner, is
    // attached by default.
    EXPECT_EQ(sound.componentCount(), 2);
}

TEST_F(SoundFactoryTest, RemoveSoundStopsTheOwnersSoundsThatHoldTheComponent)
{
    GameEntity& plain = SoundOf(5);
    GameEntity& fan = SoundOf(5);
    fan.AddFanSound(1, true);
    GameEntity& otherOwner = SoundOf(6);
    otherOwner.AddFanSound(1, true);

    // Owner and component must both match: plain lacks the fan component and otherOwner has owner
    // 6, so fan alone is marked.
    SoundFactory::RemoveSound(*contexts.game, 5, GameComponentsLookup::FanSound);
    EXPECT_FALSE(plain.isStopSound());
    EXPECT_TRUE(fan.isStopSound());
    EXPECT_FALSE(otherOwner.isStopSound());

    // Without a component index the owner alone decides, which now reaches plain too.
    SoundFactory::RemoveSound(*contexts.game, 5);
    EXPECT_TRUE(plain.isStopSound());
    EXPECT_FALSE(otherOwner.isStopSound());
}

} // namespace
