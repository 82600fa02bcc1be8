/*
 * Checks how Vorek answers touches and rubbing: touches turn his head and send his pupils to a
 * point, while rubbing plays a friction sound and changes his face. Each test sets components on
 * the Vorek entity or creates touch entities, runs both systems once with Execute, and reads the
 * result from the contexts. Pupil events and sounds are entities of their own, found through their
 * groups. They stay there between calls of Execute, so the counts in a test add up over its steps.
 */
#include "Systems/ReactionSystems/VorekReactionSpeedIndicator.h"
#include "Systems/ReactionSystems/VorekTouchReactionSystem.h"

#include "Platform/Engine/Screen.h"
#include "Systems/AudioSystems/SoundUpdateLogics.h"
#include "Views/ViewsTestSupport.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Engine = Vorek::Platform::Engine;
using Engine::Vector2;
using Engine::Vector3;
using FrictionState = Vorek::Systems::AudioSystems::VorekFrictionSoundUpdateLogic::State;
using Vorek::Systems::ReactionSystems::VorekReactionSpeedIndicator;
using Vorek::Systems::ReactionSystems::VorekTouchReactionSystem;
using Vorek::Testing::FrameTestWorld;

namespace {

// Vorek as the character's initializer leaves him, with the two touch answers run
// as the gesture feature runs them. The main camera sees 1 world unit per 192 px
// of a 1080 x 1920 screen, centred on (0, 0).
class VorekTouchReactionTest : public ::testing::Test {
protected:
    VorekTouchReactionTest()
    {
        // Half the visible height, so 10 world units span the 1920 px of the screen, which gives
        // 192 px per unit.
        camera->camera.orthographicSize = 5.0f;
        camera->camera.transform().position({0.0f, 0.0f, -10.0f});
        contexts.services->SetEngineMainCamera(camera);
        vorek.isVorekState(true);
        vorek.isDrawAnimation(true);
        vorek.AddHeadSequence(HeadSequence::Fun);
        systems.Add<VorekTouchReactionSystem>(contexts);
        systems.Add<VorekReactionSpeedIndicator>(contexts);
    }

    // The touch stays in the input context after the test step, so later touches in a test come on
    // top of the earlier ones.
    InputEntity& Touch(int eventId, Vector2 position)
    {
        InputEntity& touch = contexts.input->CreateEntity();
        touch.AddEventId(eventId);
        touch.AddEventPosition(position);
        return touch;
    }
    // Returns the targets of the events made since the test began, not just those of the last
    // Execute.
    std::vector<Vector3> PupilTargets()
    {
        std::vector<Vector3> targets;
        for (CalculationsEntity* entity :
             contexts.calculations->GetGroup(CalculationsMatcher::UpdatePupilsPositionEvent()).GetEntities())
            targets.push_back(entity->updatePupilsPositionEvent().WorldPosition);
        return targets;
    }
    std::vector<GameEntity*> FrictionSounds()
    {
        std::vector<GameEntity*> sounds;
        for (GameEntity* entity : contexts.game->GetGroup(GameMatcher::AudioSound()).GetEntities())
            sounds.push_back(entity);
        return sounds;
    }
    void Rub(int fastParts, int slowParts)
    {
        vorek.ReplaceRubPathData(fastParts, slowParts);
        // The distance grows by 0.01 with each call, as it would in a stroke that goes on, so the
        // value differs each time. The parts are set first because the friction needs both
        // components when the systems run.
        vorek.ReplaceRubDistance(vorek.hasRubDistance() ? vorek.rubDistance().Value + 0.01f : 0.01f);
        systems.Execute();
    }

    // Members are built in this order: the screen size is in place before the world, and the world
    // before the contexts and the entity that come from it. The systems are declared last, so they
    // are destroyed before the contexts they were given.
    Engine::Screen::Scope screen{{1080, 1920, 400.0f}};
    FrameTestWorld world;
    Contexts& contexts = world.contexts;
    std::shared_ptr<ViewsTesting::FixedCamera> camera = std::make_shared<ViewsTesting::FixedCamera>();
    GameEntity& vorek = contexts.game->CreateEntity();
    Vorek::Platform::Ecs::Systems systems;
};

TEST_F(VorekTouchReactionTest, AnyTouchTurnsTheUntouchedHeadAndSendsThePupilsToTheFirstTouchOnly)
{
    // The offset of (192, -384) px from the centre is (1, -2) world units at 192 px per unit. The
    // two later touches lie elsewhere, so an answer to either of them would show in the target.
    Touch(1, {540.0f + 192.0f, 960.0f - 384.0f});
    Touch(2, {10.0f, 10.0f});
    Touch(3, {1000.0f, 1900.0f});
    systems.Execute();

    EXPECT_EQ(vorek.headSequence().Sequence, HeadSequence::Neutral01Pupilied);
    const auto targets = PupilTargets();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_NEAR(targets[0].x, 1.0f, 1e-5f);
    EXPECT_NEAR(targets[0].y, -2.0f, 1e-5f);
    // The depth is the camera's own z, not that of the scene at 0.
    EXPECT_FLOAT_EQ(targets[0].z, -10.0f);
}

TEST_F(VorekTouchReactionTest, WhileAFingerIsOnVorekOnlyThePupilsFollowAndAnyHeadIsReplacedOtherwise)
{
    // This component stands for a finger resting on Vorek. It holds back the change of head, but
    // the pupil event is still made.
    vorek.AddPointerDownEventId(7);
    Touch(1, {540.0f, 960.0f});
    systems.Execute();
    EXPECT_EQ(vorek.headSequence().Sequence, HeadSequence::Fun);
    EXPECT_EQ(PupilTargets().size(), 1u);

    // The touch answer does not spare the chorea.
    vorek.RemovePointerDownEventId();
    vorek.ReplaceHeadSequence(HeadSequence::Chorea);
    Touch(2, {540.0f, 960.0f});
    systems.Execute();
    EXPECT_EQ(vorek.headSequence().Sequence, HeadSequence::Neutral01Pupilied);
    // One event from each of the two steps.
    EXPECT_EQ(PupilTargets().size(), 2u);
}

TEST_F(VorekTouchReactionTest, AHiddenOrHeadlessOrMissingVorekIgnoresTouches)
{
    vorek.isDrawAnimation(false);
    Touch(1, {540.0f, 960.0f});
    systems.Execute();
    EXPECT_EQ(vorek.headSequence().Sequence, HeadSequence::Fun);

    vorek.isDrawAnimation(true);
    // The touch answer replaces a head sequence but must not add one where there is none.
    vorek.RemoveHeadSequence();
    Touch(2, {540.0f, 960.0f});
    systems.Execute();
    EXPECT_FALSE(vorek.hasHeadSequence());

    // The reference `vorek` must not be used after this, so the missing Vorek is the last case.
    vorek.Destroy();
    Touch(3, {540.0f, 960.0f});
    systems.Execute();
    // Events pile up, so one check at the end covers all three touches.
    EXPECT_TRUE(PupilTargets().empty());
}

TEST_F(VorekTouchReactionTest, RubbingVorekPlaysOneFrictionSoundThatFollowsTheStrokesSpeed)
{
    // Three fast parts against one slow make the stroke fast: the friction is Negative and the
    // head Evil.
    Rub(3, 1);
    auto sounds = FrictionSounds();
    ASSERT_EQ(sounds.size(), 1u);
    GameEntity& sound = *sounds[0];
    EXPECT_EQ(sound.audioSound().Path, "event:/Reactions/Frictions");
    EXPECT_EQ(sound.vorekFriction().State, FrictionState::Negative);
    EXPECT_FLOAT_EQ(sound.soundTimer().Time, 0.1f);
    EXPECT_EQ(vorek.headSequence().Sequence, HeadSequence::Evil);

    // The next move frame refreshes the same sound; a tie is the slow friction.
    sound.ReplaceSoundTimer(0.02f);
    Rub(2, 2);
    // Comparing the pointers shows both that no second sound was made and that the first one is
    // still in use.
    EXPECT_EQ(FrictionSounds(), std::vector<GameEntity*>{&sound});
    EXPECT_EQ(sound.vorekFriction().State, FrictionState::Positive);
    EXPECT_FLOAT_EQ(sound.soundTimer().Time, 0.1f);
    EXPECT_EQ(vorek.headSequence().Sequence, HeadSequence::FunPupilied);

    // Once the sound has gone, the next rub frame starts a new one.
    sound.Destroy();
    Rub(1, 4);
    // Fetched again, because the old list points at the destroyed sound.
    sounds = FrictionSounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]->vorekFriction().State, FrictionState::Positive);
}

TEST_F(VorekTouchReactionTest, NoFrictionWithoutTheStrokesPartsOrOffVorek)
{
    // A distance alone gives no way to tell fast from slow, so no sound starts.
    vorek.AddRubDistance(0.01f);
    systems.Execute();
    EXPECT_TRUE(FrictionSounds().empty());

    // The lift takes the distance away: nothing to show.
    vorek.AddRubPathData(3, 0);
    vorek.RemoveRubDistance();
    systems.Execute();
    EXPECT_TRUE(FrictionSounds().empty());
    EXPECT_EQ(vorek.headSequence().Sequence, HeadSequence::Fun);

    // This entity has both rub components, so the only thing that keeps it silent is that it is
    // not Vorek.
    GameEntity& inscription = contexts.game->CreateEntity();
    inscription.AddRubPathData(3, 0);
    inscription.AddRubDistance(0.01f);
    systems.Execute();
    EXPECT_TRUE(FrictionSounds().empty());
}

} // namespace
