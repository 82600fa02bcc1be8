/*
 * Drives mood changes from a command to the changed component, its delta and the command's
 * cleanup. The fixture tests queue changes on a running MoodWorld, run a frame, then read Vorek's
 * parameters and the delta entities in the calculations context. The command-life tests build
 * their own world, because the feature they replace goes in before Start, and watch from a probe
 * later in the pass. The last two tests need no frame: they call SetParamDelta and the parameter
 * interfaces directly on bare Contexts.
 */
#include "Systems/LogicSystems/MoodSystem/ChangeMoodParamSystem.h"

#include "Contexts/ContextsExtensions.h"
#include "Systems/LogicSystems/MoodSystem/MoodWorld.h"

#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <memory>
#include <vector>

using Vorek::Systems::LogicSystems::MoodSystem::ChangeMoodParamSystem;
using Vorek::Testing::MoodWorld;

namespace {

// Vorek is added before Start, so every fixture test begins with a started world and a mood
// entity. A test that has to replace a feature first cannot use this fixture, as Start has already
// run when its body begins.
class ChangeMoodParamTest : public testing::Test {
protected:
    void SetUp() override
    {
        world.AddVorek();
        world.Start();
    }
    // Gives null when no delta exists for the type, so callers assert on the pointer before they
    // read through it.
    CalculationsEntity* DeltaOf(OutscreenGraffitiValueType type)
    {
        return ContextsExtensions::GetEntityWithParamsDelta(*world.contexts.calculations, type);
    }

    MoodWorld world;
};

// Records, in each pass, what a system after the mood feature sees: the mood
// commands still alive and Vorek's love. In a chosen pass it makes a command of its
// own, as the actions feature does.
class LaterInPassProbe final : public Vorek::Platform::Ecs::IExecuteSystem {
public:
    // The defaulted comparison matches the float exactly. That holds here because the probe test
    // adds small whole numbers, which a float stores without rounding.
    struct Seen {
        int frame, pass, commands;
        float love;
        bool operator==(const Seen&) const = default;
    };
    explicit LaterInPassProbe(MoodWorld& world) : world_(world) {}
    void Execute() override
    {
        // The record is taken before the probe makes its own command, so that command is missing
        // from the count of the pass that creates it and first appears in the next one.
        seen.push_back({world_.frame(), world_.passInFrame(), world_.CommandsAlive(), world_.vorek->love().Value});
        if (world_.frame() == createInFrame && world_.passInFrame() == createInPass)
            world_.ChangeVorek(5.0f, GameComponentsLookup::Love);
    }
    // Left at 0 the probe makes no command, since the first record it takes is for frame 1, pass
    // 1.
    int createInFrame = 0, createInPass = 0;
    std::vector<Seen> seen;

private:
    MoodWorld& world_;
};

} // namespace

TEST_F(ChangeMoodParamTest, ParametersStopAtZeroAndTheDeltaKeepsTheValueBeforeTheFirstUnshownChange)
{
    world.vorek->ReplaceShark(3.0f);
    world.vorek->ReplaceLove(10.0f);
    // 3 - 5 would be -2, so Shark stops at 0; its delta then runs from 3 to 0, the applied result
    // and not the requested amount.
    world.ChangeVorek(-5.0f, GameComponentsLookup::Shark);
    world.ChangeVorek(5.0f, GameComponentsLookup::Love);
    world.Frame();

    EXPECT_EQ(world.vorek->shark().Value, 0.0f);
    EXPECT_EQ(world.vorek->love().Value, 15.0f);
    CalculationsEntity* shark = DeltaOf(OutscreenGraffitiValueType::Shark);
    ASSERT_NE(shark, nullptr);
    EXPECT_EQ(shark->paramsDelta().PrevValue, 3.0f);
    EXPECT_EQ(shark->paramsDelta().CurrentValue, 0.0f);

    // A second change before the bar shows the first: the same entity, the old start.
    world.ChangeVorek(-3.0f, GameComponentsLookup::Love);
    world.Frame();
    EXPECT_EQ(world.vorek->love().Value, 12.0f);
    // Still two: the Shark delta of the first frame was not consumed, and Love's second change
    // reused its entity. Love went 10, 15, 12, and the delta reads 10 to 12, not 15 to 12.
    ASSERT_EQ(world.Deltas().size(), 2u);
    CalculationsEntity* love = DeltaOf(OutscreenGraffitiValueType::Love);
    ASSERT_NE(love, nullptr);
    EXPECT_EQ(love->paramsDelta().PrevValue, 10.0f);
    EXPECT_EQ(love->paramsDelta().CurrentValue, 12.0f);
    EXPECT_EQ(DeltaOf(OutscreenGraffitiValueType::Trust), nullptr);
}

TEST_F(ChangeMoodParamTest, TwoChangesOfOneParameterInOnePassMakeOneDelta)
{
    world.vorek->ReplaceLove(10.0f);
    world.ChangeVorek(5.0f, GameComponentsLookup::Love);
    // 10 + 5 - 3 is 12 in either order, and neither order reaches the clamp at zero, so the result
    // does not depend on which command is applied first.
    world.ChangeVorek(-3.0f, GameComponentsLookup::Love);
    world.Frame();

    EXPECT_EQ(world.vorek->love().Value, 12.0f);
    ASSERT_EQ(world.Deltas().size(), 1u);
    EXPECT_EQ(world.Deltas()[0]->paramsDelta().ParamIndexValue, OutscreenGraffitiValueType::Love);
    EXPECT_EQ(world.Deltas()[0]->paramsDelta().PrevValue, 10.0f);
    EXPECT_EQ(world.Deltas()[0]->paramsDelta().CurrentValue, 12.0f);
}

TEST_F(ChangeMoodParamTest, ACommandWithoutAMoodParameterToChangeIsDroppedAndChangesNothing)
{
    GameEntity& other = world.contexts.game->CreateEntity();
    // The second entity gets a real id but no Love, so its case fails on the missing component and
    // not on the id lookup.
    const std::uint64_t otherId = Vorek::Logic::ReactionsLogicExtentions::EnsureUnsavableId(other, *world.contexts.services);
    const std::uint64_t vorekId = world.vorek->unsavableId().Value;
    struct Case {
        const char* what;
        int index;
        std::uint64_t container;
    };
    // The last two indices lie directly outside the component table on either side, so a missing
    // bounds check would read beyond it. The container is valid in those cases, which leaves the
    // index as the sole reason to drop the command.
    const Case cases[] = {
        {"a flag that is no mood parameter", GameComponentsLookup::LyricMood, vorekId},
        {"the unsavable id itself", GameComponentsLookup::UnsavableId, vorekId},
        {"an entity without the parameter", GameComponentsLookup::Love, otherId},
        {"no entity with that id", GameComponentsLookup::Love, 987654},
        {"an index below the table", -1, vorekId},
        {"an index past the table", GameComponentsLookup::TotalComponents, vorekId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new collector per case starts empty and hears just that case. It also catches a
        // replacement of Love by an equal value, which the value check below would miss.
        auto replaced = world.contexts.game->CreateCollector(GameMatcher::Love());
        world.Change(4.0f, c.index, c.container);
        world.Frame();
        EXPECT_EQ(world.vorek->love().Value, 0.0f);
        EXPECT_FALSE(other.hasLove());
        EXPECT_TRUE(world.Deltas().empty());
        EXPECT_EQ(replaced->count(), 0);
        EXPECT_EQ(world.CommandsAlive(), 0) << "a dropped command is destroyed too";
    }
}

TEST_F(ChangeMoodParamTest, TheChangedComponentIsReplacedSoThatItsListenersHear)
{
    // Created after SetUp, so adding Vorek is not counted. Writing the value into the component in
    // place would give the right 2.5 but leave this collector at 0.
    auto replaced = world.contexts.game->CreateCollector(GameMatcher::Shark());
    world.ChangeVorek(2.5f, GameComponentsLookup::Shark);
    world.Frame();
    EXPECT_EQ(world.vorek->shark().Value, 2.5f);
    EXPECT_EQ(replaced->count(), 1);
}

TEST(ChangeMoodParamCommandLife, ReadLaterInThePassThatAppliesItAndDestroyedAtItsCleanup)
{
    MoodWorld world;
    world.AddVorek();
    // The probe's command needs a second pass in frame 2 to be applied in; the entry scripted for
    // the first pass brings that pass about.
    world.Scripted("VorekFeedbackFeature").Push(2, 1, 777, "second pass");
    auto probe = std::make_unique<LaterInPassProbe>(world);
    // Taken before the pointer is moved into the feature. The move leaves the probe object where
    // it is, so this reference still reads its records, while the local pointer is null from then
    // on.
    LaterInPassProbe& seen = *probe;
    probe->createInFrame = 2;
    probe->createInPass = 1;
    world.ReplaceMember<Feature>("ActionsFeature").Add(std::move(probe));
    world.Start();

    // Made between frames (as the main list does): applied in the first pass, seen by
    // the systems after the mood feature, gone after the pass.
    world.ChangeVorek(1.0f, GameComponentsLookup::Love);
    world.Frame();
    EXPECT_EQ(world.CommandsAlive(), 0);

    // Frame 2 has two passes; the probe's command, made after the mood systems in the
    // first, lives through that pass's cleanup, is applied in the second and goes at
    // its end.
    world.Frame();
    ASSERT_EQ(world.passesOf(2).size(), 2u);
    EXPECT_EQ(world.CommandsAlive(), 0);
    EXPECT_EQ(world.vorek->love().Value, 6.0f);
    // Traced: in frame 1 the command has raised Love from 0 to 1 and is still alive. In frame 2,
    // pass 1, none is alive, and the probe then asks for +5. In pass 2 that command is applied, 1
    // + 5 = 6, and is again visible until cleanup.
    EXPECT_EQ(seen.seen, (std::vector<LaterInPassProbe::Seen>{{1, 1, 1, 1.0f}, {2, 1, 0, 1.0f}, {2, 2, 1, 6.0f}}));
}

TEST(ChangeMoodParamCommandLife, ALongSessionKeepsNoAppliedCommand)
{
    MoodWorld world;
    world.AddVorek();
    world.Start();
    world.Frame();
    // Measured after one full frame, so that entities created by starting up or by the first frame
    // belong to the baseline and do not look like leaks.
    const int entitiesAtRest = world.contexts.logicConfig->count();
    for (int frame = 0; frame < 50; ++frame) {
        world.ChangeVorek(1.0f, GameComponentsLookup::Love);
        world.ChangeVorek(1.0f, GameComponentsLookup::Shark);
        world.Frame();
    }
    EXPECT_EQ(world.vorek->love().Value, 50.0f);
    EXPECT_EQ(world.vorek->shark().Value, 50.0f);
    EXPECT_EQ(world.CommandsAlive(), 0);
    // The loop makes 100 commands. Counting all entities of the context also finds one that lost
    // its command component but was never destroyed, which CommandsAlive alone might not show.
    EXPECT_EQ(world.contexts.logicConfig->count(), entitiesAtRest);
}

TEST(ChangeMoodParamSystem, SetParamDeltaRecordsOnlyMoodParameters)
{
    Contexts contexts;
    ChangeMoodParamSystem::SetParamDelta(contexts, GameComponentsLookup::LyricMood, 1.0f, 2.0f);
    EXPECT_EQ(contexts.calculations->GetGroup(CalculationsMatcher::ParamsDelta()).count(), 0);

    ChangeMoodParamSystem::SetParamDelta(contexts, GameComponentsLookup::Shark, 1.0f, 2.0f);
    // The old value passed here, 7, is ignored because a Shark delta already exists: it keeps 1 as
    // its start and takes 4 as its current value.
    ChangeMoodParamSystem::SetParamDelta(contexts, GameComponentsLookup::Shark, 7.0f, 4.0f);
    CalculationsEntity* shark =
        ContextsExtensions::GetEntityWithParamsDelta(*contexts.calculations, OutscreenGraffitiValueType::Shark);
    ASSERT_NE(shark, nullptr);
    EXPECT_EQ(shark->paramsDelta().PrevValue, 1.0f);
    EXPECT_EQ(shark->paramsDelta().CurrentValue, 4.0f);
    EXPECT_EQ(contexts.calculations->GetGroup(CalculationsMatcher::ParamsDelta()).count(), 1);

    // Copied into a vector so that the comparison covers the order of the table as well as its
    // contents: Love comes before Shark.
    std::vector<std::pair<int, OutscreenGraffitiValueType>> types;
    for (const auto& [index, type] : ChangeMoodParamSystem::outscreenGraffitiTypes) types.emplace_back(index, type);
    EXPECT_EQ(types, (std::vector<std::pair<int, OutscreenGraffitiValueType>>{
                         {GameComponentsLookup::Love, OutscreenGraffitiValueType::Love},
                         {GameComponentsLookup::Shark, OutscreenGraffitiValueType::Shark}}));
}

TEST(MoodParams, ChangeValueClampsToTheFloatRangeAndSetValueTakesOnlyAFloatUnclamped)
{
    Contexts contexts;
    GameEntity& vorek = contexts.game->CreateEntity();
    vorek.AddLove(0.0f);
    vorek.AddShark(0.0f);
    auto& love = static_cast<IMoodParam&>(vorek.love());
    auto& shark = static_cast<IMoodParam&>(vorek.shark());
    constexpr float largest = std::numeric_limits<float>::max();

    EXPECT_EQ(love.ChangeValue(-1.0f), 0.0f);
    EXPECT_EQ(shark.ChangeValue(largest), largest);
    // The sum of two largest floats would overflow to infinity; the result stays at the largest
    // finite value.
    EXPECT_EQ(shark.ChangeValue(largest), largest) << "never infinite";
    EXPECT_EQ(vorek.shark().Value, largest);

    auto& param = static_cast<Vorek::Logic::ILogicParamValue&>(vorek.love());
    EXPECT_TRUE(param.SetValue(std::any(7.5f), 0));
    EXPECT_EQ(vorek.love().Value, 7.5f);
    EXPECT_EQ(std::any_cast<float>(param.GetValue(3)), 7.5f);
    // The any must hold exactly a float: 9 is an int, 9.0 a double and the last one is empty.
    // Nothing is converted, the call returns false and the stored 7.5 stays.
    EXPECT_FALSE(param.SetValue(std::any(9), 0));
    EXPECT_FALSE(param.SetValue(std::any(9.0), 0));
    EXPECT_FALSE(param.SetValue(std::any(), 0));
    EXPECT_EQ(vorek.love().Value, 7.5f);
    EXPECT_TRUE(param.SetValue(std::any(-2.0f), 5)) << "SetValue stores its value unclamped";
    EXPECT_EQ(vorek.love().Value, -2.0f);
}
