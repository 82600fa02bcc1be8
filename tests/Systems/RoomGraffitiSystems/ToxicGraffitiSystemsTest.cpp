/*
 * Runs the two systems of a toxic inscription over a small scene of a character, the inscription
 * and its sound, and reads the outcome from what they leave behind: mood commands, sounds, metrics
 * and end commands. Frame moves the clock, then runs the drain and after it the bar, so the bar
 * shows the points of the same frame. Nothing here carries out or removes the commands, so they
 * pile up and can be counted over a whole drain.
 */
#include "Systems/RoomGraffitiSystems/ToxicGraffitiSystems.h"

#include "Contexts/Contexts.h"
#include "Game/GameComponentsLookup.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "LogicConfig/LogicConfigMatcher.h"
#include "Metrics/Events/GameplayMetricEvents.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vorek::Systems::RoomGraffitiSystems;
using ToxicState = Vorek::Systems::AudioSystems::ToxicGraffitiUpdateLogic::State;

// Id 1 is the character and id 7 the inscription. The sound is tied to the inscription by its
// owner id 7, and Ended looks for the same 7 in both commands, so these numbers must change
// together.
struct ToxicWorld : Vorek::Testing::FrameTestWorld {
    ToxicGraffitiLogicSystem drain{contexts};
    ToxicGraffitiColorChangeSystem bar{contexts};
    GameEntity& vorek = contexts.game->CreateEntity();
    GameEntity& inscription = contexts.game->CreateEntity();
    GameEntity& sound = contexts.game->CreateEntity();

    ToxicWorld()
    {
        vorek.isVorekState(true);
        vorek.AddUnsavableId(1);
        inscription.AddUnsavableId(7);
        inscription.AddLocalizationKey("toxic_key");
        inscription.AddColor({1.0f, 1.0f, 1.0f, 1.0f});
        inscription.AddPartialGraffitiLogic(std::make_shared<std::vector<std::shared_ptr<GraffitiPartVisionData>>>(),
                                            std::make_shared<std::vector<int>>(), "");
        // As the partial-rub step starts it: thirty steps of one second, the first at once.
        inscription.AddToxicGraffiti(1.0f, 1.0f, 0, 30, 0.5f, false);
        sound.AddSoundOwner(7);
        sound.AddToxicGraffitiSound(ToxicState::Negative);
    }
    void Frame(float seconds)
    {
        Advance(seconds);
        drain.Execute();
        bar.Execute();
    }
    // The mood change commands made so far, by parameter index.
    std::vector<int> MoodChanges()
    {
        std::vector<int> made;
        // The list keeps the order of the group, which matters to the rubbed drain: it expects its
        // ten Shark changes before the three Love ones.
        for (LogicConfigEntity* command : contexts.logicConfig->GetGroup(LogicConfigMatcher::ChangeMoodParamCommand()).GetEntities()) {
            EXPECT_EQ(command->changeMoodParamCommand().ComponentContainerId, 1u);
            made.push_back(command->changeMoodParamCommand().ParamComponentIndex);
        }
        return made;
    }
    std::size_t Sounds(const std::string& path)
    {
        std::size_t count = 0;
        for (GameEntity* entity : contexts.game->GetGroup(GameMatcher::AudioSound()).GetEntities())
            count += entity->audioSound().Path == path;
        return count;
    }
    std::vector<std::string> Metrics()
    {
        std::vector<std::string> names;
        // The component may be absent while nothing has been reported, and that counts as an empty
        // list.
        if (!contexts.calculations->hasMetricEvents()) return names;
        for (const auto& event : *contexts.calculations->metricEvents().Events) names.push_back(event->GetName());
        return names;
    }
    // True once both commands for id 7 exist, the completion event and the destruction. The flags
    // are gathered over the whole group because commands for other ids may stand beside them. The
    // destruction is only requested, so the tests can still read the inscription afterwards.
    bool Ended()
    {
        bool completes = false, destroys = false;
        for (LogicConfigEntity* command : contexts.logicConfig->GetGroup(LogicConfigMatcher::TriggerGameEventAction()).GetEntities())
            completes = completes || (command->triggerGameEventAction().GameEvent == GameLogicEvent::CompleteGraffitiLogic &&
                                      command->triggerGameEventAction().TriggeredEntityId == 7);
        for (LogicConfigEntity* command : contexts.logicConfig->GetGroup(LogicConfigMatcher::DestroyEntitiesWithIdAction()).GetEntities())
            destroys = destroys || command->destroyEntitiesWithIdAction().Ids->contains(7);
        return completes && destroys;
    }
};

TEST(ToxicGraffitiSystemsTest, ADrainLeftAloneTakesThirtySharkStepsAndReportsItselfCompleted)
{
    ToxicWorld world;
    world.bar.Execute();
    // The bar runs one point ahead: with 0 points it shows (0 + 1) / 30. At 30 points it is
    // expected at 1, not at 31 / 30.
    EXPECT_FLOAT_EQ(world.inscription.uITextProgress().Value, 1.0f / 30.0f);
    int frames = 0;
    // Thirty steps of about a second stay well below 200 frames of half a second. The cap only
    // stops a drain that never ends, which the assert after the loop then reports.
    while (!world.Ended() && frames < 200) {
        world.Frame(0.5f);
        ++frames;
    }
    ASSERT_TRUE(world.Ended());
    EXPECT_EQ(world.MoodChanges(), std::vector<int>(30, GameComponentsLookup::Shark));
    EXPECT_EQ(world.Sounds("event:/Inscriptions/Toxic_Particles_Negative"), 30u);
    EXPECT_EQ(world.Sounds("event:/Inscriptions/Toxic_Particles_Positive"), 0u);
    EXPECT_EQ(world.inscription.toxicGraffiti().CurrentChangedPoints, 30);
    EXPECT_FLOAT_EQ(world.inscription.uITextProgress().Value, 1.0f);
    EXPECT_TRUE(world.sound.isStopSound());
    ASSERT_EQ(world.Metrics(), std::vector<std::string>{"ToxicInscriptionComplete"});
    // The assert above has settled that there is exactly one event and what its name is; front()
    // and the unchecked cast both rest on that.
    const auto& event = static_cast<const Vorek::Metrics::Events::ToxicInscriptionEvent&>(
        *world.contexts.calculations->metricEvents().Events->front());
    EXPECT_EQ(event.key, "toxic_key");
    EXPECT_TRUE(event.selfComplete);
}

TEST(ToxicGraffitiSystemsTest, ADrainRubbedCompleteGivesItsRestAsLoveInThreeStepsWithoutTheEvent)
{
    ToxicWorld world;
    for (int i = 0; i < 100 && world.inscription.toxicGraffiti().CurrentChangedPoints < 10; ++i) world.Frame(0.5f);
    // Ten of the thirty points are gone, so twenty of 0.5 each remain. That makes 10 in all, or
    // about 3.33 for each of the three good steps, whose count starts again from 0.
    ASSERT_EQ(world.inscription.toxicGraffiti().CurrentChangedPoints, 10);
    // What the toxic end logic sets: good points over 3 steps of 2 s, the first due at once.
    world.inscription.ReplaceToxicGraffiti(2.0f, 2.0f, 0, 3, 20.0f * 0.5f / 3.0f, true);
    world.bar.Execute();
    // The bar belongs to the bad drain, so one run of its system after the change takes it away.
    EXPECT_FALSE(world.inscription.hasUITextProgress());
    world.Frame(0.5f);
    EXPECT_EQ(world.sound.toxicGraffitiSound().State, ToxicState::Positive);
    int frames = 0;
    while (!world.Ended() && frames < 100) {
        world.Frame(0.5f);
        ++frames;
    }
    ASSERT_TRUE(world.Ended());
    std::vector<int> expected(10, GameComponentsLookup::Shark);
    expected.insert(expected.end(), 3, GameComponentsLookup::Love);
    EXPECT_EQ(world.MoodChanges(), expected);
    EXPECT_EQ(world.Sounds("event:/Inscriptions/Toxic_Particles_Positive"), 3u);
    EXPECT_TRUE(world.Metrics().empty());
    EXPECT_FALSE(world.inscription.hasUITextProgress());
}

TEST(ToxicGraffitiSystemsTest, WithoutTheCharacterAStepStillCountsButChangesNoMood)
{
    ToxicWorld world;
    // The first step is due at once, so one frame is enough to see the points go from 0 to 1
    // although there is nobody to receive the mood change or cause the particle sound.
    world.vorek.Destroy();
    world.Frame(0.5f);
    EXPECT_EQ(world.inscription.toxicGraffiti().CurrentChangedPoints, 1);
    EXPECT_TRUE(world.MoodChanges().empty());
    EXPECT_EQ(world.Sounds("event:/Inscriptions/Toxic_Particles_Negative"), 0u);
}

} // namespace
