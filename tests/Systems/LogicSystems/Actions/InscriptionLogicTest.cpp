// Attaching an object script to an entity and running an inscription's phases.

#include "Systems/LogicSystems/Actions/LogicEventProbe.h"

#include "Configs/Logic/ComponentModifiers/InscriptionModifiers.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/ILogicCommand.h"
#include "Metrics/Events/GameplayMetricEvents.h"
#include "Systems/LogicSystems/Actions/SetEntityLogicScriptActionSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Vorek::Testing::LogicEventProbe;
using Vorek::Testing::TestWorld;

namespace {

// The same lane for all commands of these tests, attach and step alike.
constexpr int Lane = 7;
// The id of the entity that stands as the triggered object; the recorded walks must carry it
// through.
constexpr std::uint64_t TriggerId = 40;

// A system that only calls the given function, so a test can look at the world in the middle of a
// frame, at the place of the feature it replaces.
class PassHook final : public Vorek::Platform::Ecs::IExecuteSystem {
public:
    explicit PassHook(std::function<void()> hook) : hook_(std::move(hook)) {}
    void Execute() override { hook_(); }

private:
    std::function<void()> hook_;
};

// A phase modifier that records what it ran on and the metrics sent before it ran.
template <class Phase>
class Recording final : public Phase {
public:
    explicit Recording(std::vector<std::string>& ran) : ran_(ran) {}
    // A clone writes to the same list, so a run is recorded whether the original or a copy was
    // executed. The list must outlive them both.
    std::shared_ptr<EntityComponentsModifier> Clone() const override { return std::make_shared<Recording>(ran_); }
    void ExecuteLogic(GameEntity& entity, Contexts& contexts, int) override
    {
        // Gives the tag, followed by the names of the metric events present at that moment: "wall
        // after InscriptionLogicEnd" means the metric was sent before the modifier ran.
        std::string line = entity.hasTag() ? entity.tag().Value : std::string("?");
        if (contexts.calculations->hasMetricEvents())
            for (const auto& event : *contexts.calculations->metricEvents().Events) line += " after " + event->GetName();
        ran_.push_back(line);
    }

private:
    std::vector<std::string>& ran_;
};

// One request to walk a script graph, as seen during the frame. The first four values come from
// the command, the last two from the process data entity it refers to.
struct Walk {
    std::string nodeId, scriptId;
    std::uint64_t scriptModeEntity, triggeredObject, processGraphUser, processTriggeredObject;
};

class InscriptionLogicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Takes the place of the feature that would walk the script. The walks are recorded and
        // not carried out, so a phase runs only when a test asks for it with Step.
        world.ReplaceMember<PassHook>("ScriptLogicFeature", [this] { RecordWalks(); });
        world.ReplaceMember<LogicEventProbe>("MoodsFeature", world);
        world.Start();
        // The scripts are bare entities, with a name and at most a start node. That is enough for
        // attaching, and "NoStart" is there for the fault of a missing start node.
        LogicConfigEntity& script = world.contexts.logicConfig->CreateEntity();
        script.AddLogicScript("Wall");
        script.AddStartLogicScriptNodeId("wall-start");
        world.contexts.logicConfig->CreateEntity().AddLogicScript("NoStart");
        // The entity belongs to the game context; only its address is kept. It gets no unsavable
        // id here, so the tests can see that attaching gives it one.
        inscription = &world.contexts.game->CreateEntity();
        inscription->AddTag("wall");
        inscription->isGraffiti(true);
        world.contexts.game->CreateEntity().AddUnsavableId(TriggerId);
        runtime = Runtime("Wall");
    }

    // Builds a runtime with one recorder per phase, in the order initialize, step, end, so tests
    // can address them as 0, 1 and 2. The script name is not checked here, which lets a test name
    // a script that does not exist.
    std::shared_ptr<EntityScriptLogicRuntime> Runtime(const std::string& script)
    {
        auto made = std::make_shared<EntityScriptLogicRuntime>();
        made->ScriptName = script;
        made->Modifiers = std::make_shared<std::vector<std::shared_ptr<EntityComponentsModifier>>>();
        made->Modifiers->push_back(std::make_shared<Recording<InscriptionInitializeLogicModifier>>(ran));
        made->Modifiers->push_back(std::make_shared<Recording<InscriptionLogicModifier>>(ran));
        made->Modifiers->push_back(std::make_shared<Recording<InscriptionEndLogicModifier>>(ran));
        return made;
    }

    LogicConfigEntity& Attach(const std::string& tag, std::shared_ptr<EntityScriptLogicRuntime> logic)
    {
        LogicConfigEntity& command = world.PushCommand(TriggerId, "attach", Lane);
        // The 5 ends up as the entity's graph user priority and the -3 as the priority of its
        // script mode. They differ so that a mix-up would show.
        command.AddSetEntityLogicScriptAction(std::move(logic), ActionTargetInfo{ActionTargetType::TagId, tag, {}, {}},
                                              5, -3);
        return command;
    }

    // Only asks for a phase; it runs in the next frame. The trigger can be varied to push two asks
    // from different objects.
    void Step(GraffitiLogicStep step, std::uint64_t trigger = TriggerId)
    {
        world.PushCommand(trigger, "step", Lane)
            .AddExecuteGraffitiLogicStepAction(step, ActionTargetInfo{ActionTargetType::TagId, "wall", {}, {}});
    }

    void RecordWalks()
    {
        LogicConfigContext& logicConfig = *world.contexts.logicConfig;
        for (LogicConfigEntity* command :
             logicConfig.GetGroup(LogicConfigMatcher::AllOf({&LogicConfigMatcher::ExecuteReactionActions(),
                                                             &LogicConfigMatcher::ExecuteScriptGraphFromNode()}))
                 .GetEntities()) {
            // The command holds only the id of its process data, which lives as a separate entity
            // in the same context.
            LogicConfigEntity* data = ContextsExtensions::GetEntityWithUnsavableId(
                logicConfig, command->actionsExecutionProcessDataId().Value);
            // A fatal assertion leaves the function by a plain return, so this method has to
            // return void.
            ASSERT_NE(data, nullptr);
            walks.push_back({command->executeScriptGraphFromNode().NodeId, command->executeScriptGraphFromNode().ScriptId,
                             command->logicScriptModeEntityId().Value, command->triggeredObjectId().Value,
                             data->actionsGraphUserId().Value, data->triggeredObjectId().Value});
        }
    }

    // Covers what attaching puts on an entity: the id, the priority, the script mode and the three
    // phases. One of them left behind means that a refused attachment was only half undone.
    bool Untouched(const GameEntity& entity) const
    {
        return !entity.hasUnsavableId() && !entity.hasGraphUserPriority() && !entity.hasLogicScriptMode() &&
               !entity.hasExecuteGraffitiInitializeLogicAction() && !entity.hasExecuteGraffitiLogicAction() &&
               !entity.hasExecuteGraffitiEndLogicAction();
    }

    TestWorld world;
    GameEntity* inscription = nullptr;
    std::shared_ptr<EntityScriptLogicRuntime> runtime;
    std::vector<std::string> ran;
    std::vector<Walk> walks;
};

// Checks the entity and the walk after a single frame. None of the phases may have run or been
// asked for by then.
TEST_F(InscriptionLogicTest, AttachingGivesThePhasesAnIdAndPrioritiesAndStartsTheScriptFromItsStartNode)
{
    Attach("wall", runtime);
    world.Frame();

    ASSERT_TRUE(inscription->hasUnsavableId());
    const std::uint64_t id = inscription->unsavableId().Value;
    ASSERT_TRUE(inscription->hasExecuteGraffitiInitializeLogicAction());
    ASSERT_TRUE(inscription->hasExecuteGraffitiLogicAction());
    ASSERT_TRUE(inscription->hasExecuteGraffitiEndLogicAction());
    // The components share the runtime's modifier objects.
    EXPECT_EQ(inscription->executeGraffitiInitializeLogicAction().InitializeLogic, (*runtime->Modifiers)[0]);
    EXPECT_EQ(inscription->executeGraffitiLogicAction().ModifierLogic, (*runtime->Modifiers)[1]);
    EXPECT_EQ(inscription->executeGraffitiEndLogicAction().EndLogic, (*runtime->Modifiers)[2]);
    // Execute is the request to run a phase. Attaching must leave it false on all three, since the
    // script decides when a phase starts.
    EXPECT_FALSE(inscription->executeGraffitiInitializeLogicAction().Execute);
    EXPECT_FALSE(inscription->executeGraffitiLogicAction().Execute);
    EXPECT_FALSE(inscription->executeGraffitiEndLogicAction().Execute);
    EXPECT_EQ(inscription->graphUserPriority().Priority, 5);
    EXPECT_EQ(inscription->logicScriptMode().ScriptId, "Wall");
    EXPECT_EQ(inscription->logicScriptMode().ScriptNodeId, "wall-start");
    EXPECT_EQ(inscription->logicScriptMode().Prioriy, -3);
    EXPECT_TRUE(ran.empty());

    ASSERT_EQ(walks.size(), 1u);
    EXPECT_EQ(walks[0].nodeId, "wall-start");
    EXPECT_EQ(walks[0].scriptId, "Wall");
    // The inscription is both the entity whose script mode is walked and the user of the graph,
    // while the object that triggered the command stays a separate id.
    EXPECT_EQ(walks[0].scriptModeEntity, id);
    EXPECT_EQ(walks[0].triggeredObject, TriggerId);
    EXPECT_EQ(walks[0].processGraphUser, id);
    EXPECT_EQ(walks[0].processTriggeredObject, TriggerId);
    EXPECT_TRUE(world.Errors().empty());
}

// All cases use the same entity one after another, so each must leave it clean for the next; an
// attached script would change the error of the cases that follow.
TEST_F(InscriptionLogicTest, AttachmentFaultsLogTheirCauseAndLeaveTheEntityAsItWas)
{
    struct Case {
        std::string tag;
        std::shared_ptr<EntityScriptLogicRuntime> logic;
        std::string error;
    };
    const std::vector<Case> cases{
        {"nobody", runtime, "Target is null: Tag: nobody"},
        {"wall", nullptr, "No script logic to attach to: Tag: wall"},
        {"wall", Runtime("Missing"), "No compiled script named: Missing"},
        {"wall", Runtime("NoStart"), "No start node in script: NoStart"},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.error);
        // The errors of the whole world are kept together, so each case may add exactly one to the
        // count before it.
        const std::size_t before = world.Errors().size();
        Attach(fault.tag, fault.logic);
        world.Frame();
        const auto errors = world.Errors();
        ASSERT_EQ(errors.size(), before + 1);
        EXPECT_EQ(errors.back(), fault.error);
        EXPECT_TRUE(Untouched(*inscription));
    }
    EXPECT_TRUE(walks.empty());
}

TEST_F(InscriptionLogicTest, ASecondObjectScriptIsRefusedAndTheFirstKeepsRunning)
{
    Attach("wall", runtime);
    world.Frame();
    const auto first = inscription->executeGraffitiLogicAction().ModifierLogic;
    // A new runtime with the same script name but its own modifier objects, so the pointer
    // comparison below can tell which of the two is attached.
    Attach("wall", Runtime("Wall"));
    world.Frame();
    ASSERT_EQ(world.Errors(), std::vector<std::string>{"Target already runs a script: Tag: wall (Wall)"});
    EXPECT_EQ(inscription->executeGraffitiLogicAction().ModifierLogic, first);
    // The refused attachment must not start a second walk either.
    EXPECT_EQ(walks.size(), 1u);
}

TEST_F(InscriptionLogicTest, APhaseRunsOnceWhenAskedAndNotWhileTheEntityIsJustLoaded)
{
    Attach("wall", runtime);
    world.Frame();

    // Two asks in one pass run the phase once; each phase is left with Execute false.
    Step(GraffitiLogicStep::GraffitiLogic);
    // The second ask comes from another object, and still only one run is recorded: the request is
    // a flag on the inscription and not a queue.
    Step(GraffitiLogicStep::GraffitiLogic, TriggerId + 1);
    world.Frame();
    EXPECT_EQ(ran, std::vector<std::string>{"wall"});
    EXPECT_FALSE(inscription->executeGraffitiLogicAction().Execute);

    // The order of the phases is the script's: an end before an initialize runs.
    inscription->AddLocalizationKey("wall.key");
    Step(GraffitiLogicStep::EndLogic);
    world.Frame();
    // The end phase runs although the initialize phase has not. Its line also shows that the
    // metric goes out before the modifier is executed.
    EXPECT_EQ(ran, (std::vector<std::string>{"wall", "wall after InscriptionLogicEnd"}));
    EXPECT_FALSE(inscription->executeGraffitiEndLogicAction().Execute);

    // While the entity is marked as loaded, the ask must not run the phase, so the list stays at
    // two entries.
    inscription->isLoadedEntity(true);
    Step(GraffitiLogicStep::Initialize);
    world.Frame();
    EXPECT_EQ(ran.size(), 2u);

    // With the mark gone the same ask works again and adds the third entry.
    inscription->isLoadedEntity(false);
    Step(GraffitiLogicStep::Initialize);
    world.Frame();
    EXPECT_EQ(ran.size(), 3u);

    // A value outside the known steps must end in one logged error and not in a run of some other
    // phase.
    Step(static_cast<GraffitiLogicStep>(9));
    world.Frame();
    EXPECT_EQ(world.Errors(), std::vector<std::string>{"Can't find logic for: 9"});
}

// Two counting commands are queued on the inscription. The initialize phase has to hand them on,
// so they run one time each and not again at the next initialize.
TEST_F(InscriptionLogicTest, TheNextStepCommandCarriesTheQueuedInitializeCommandsOnce)
{
    class Marker final : public ILogicCommand {
    public:
        explicit Marker(int& runs) : runs_(runs) {}
        void ExecuteCommand(Contexts&, LogicConfigEntity&) override { ++runs_; }

    private:
        int& runs_;
    };
    int runs = 0;
    auto queued = std::make_shared<std::vector<std::shared_ptr<ILogicCommand>>>();
    queued->push_back(std::make_shared<Marker>(runs));
    queued->push_back(std::make_shared<Marker>(runs));
    inscription->AddGraffitiInitializeActions(queued);

    auto logic = Runtime("Wall");
    (*logic->Modifiers)[0] = std::make_shared<SimpleShowInscriptionInitialize>();
    Attach("wall", logic);
    world.Frame();
    Step(GraffitiLogicStep::Initialize);
    world.Frame();

    // The queue is removed from the inscription when it is handed over; this is what keeps a later
    // initialize from running the commands again.
    EXPECT_FALSE(inscription->hasGraffitiInitializeActions());
    EXPECT_EQ(runs, 2);
    // The inscription had no colour before, so the component itself also comes from the initialize
    // phase.
    EXPECT_FLOAT_EQ(inscription->color().Value.a, 1.0f);
    Step(GraffitiLogicStep::Initialize);
    world.Frame();
    // The second initialize finds no queue, so the count stays at 2; running the commands again
    // would make it 4.
    EXPECT_EQ(runs, 2);
}

} // namespace
