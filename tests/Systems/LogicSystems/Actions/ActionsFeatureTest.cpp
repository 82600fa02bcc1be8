/*
 * Checks how a logic command's actions are carried out, from the system that runs its vertical
 * list up to the whole feature with its slots, and how action targets and graph nodes feed into
 * that. Tests put probe steps on a command's list, run one pass or frame, and then compare what
 * the probes recorded. The system tests call Execute on a bare system, while the feature tests
 * push a command into a started world and step it by frames. The last tests read targets from JSON
 * and initialise nodes directly, without running a pass.
 */
#include "Systems/LogicSystems/Actions/ActionsFeature.h"

#include "Configs/EditorConstants/SOValue.h"
#include "Contexts/ContextsExtensions.h"
#include "Extentions/TagExtentions.h"
#include "Logic/ILogicCommand.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/ActionLogicNode.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/GraphEditorDebugMessages.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Core/Json.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"
#include "Services/Localization/ILocalization.h"
#include "Systems/CleanupSystems/FrameFlagCleanups.h"
#include "Systems/LogicSystems/Actions/ExecuteCommandsActionSystem.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using Vorek::Logic::ReactionsLogicExtentions;
using Vorek::Systems::LogicSystems::ActionsFeature;
using Vorek::Systems::LogicSystems::ExecuteCommandsActionSystem;
using Vorek::Testing::FrameTestWorld;
using Vorek::Testing::TestWorld;

namespace {

// A vertical command that runs a probe with its container.
class ProbeCommand final : public ILogicCommand {
public:
    // Probes in these tests capture locals by reference, so those locals must stay alive until the
    // pass that runs the command is over.
    explicit ProbeCommand(std::function<void(Contexts&, LogicConfigEntity&)> probe) : probe_(std::move(probe)) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& container) override { probe_(contexts, container); }

private:
    std::function<void(Contexts&, LogicConfigEntity&)> probe_;
};

// Both the class name and the text "boom" show up in the error line a test expects, so renaming
// either means changing that expectation.
class ThrowingCommand final : public ILogicCommand {
public:
    void ExecuteCommand(Contexts&, LogicConfigEntity&) override { throw std::runtime_error("boom"); }
};

// One recorded run of a step, with the command's lane as it stood at that moment.
struct VerticalRun {
    std::string name;
    std::uint64_t triggeredObjectId;
    int lane;
};

// The vector is captured by reference and must outlive the command; the name is copied. A command
// without a lane component is recorded as lane 0, so a lane that was dropped and not restored
// shows up as a wrong number in the comparison.
std::shared_ptr<ILogicCommand> Recording(std::vector<VerticalRun>& runs, std::string name)
{
    return std::make_shared<ProbeCommand>([&runs, name](Contexts&, LogicConfigEntity& container) {
        runs.push_back({name, container.triggeredObjectId().Value,
                        container.hasExecuteActionsSystemHashCode() ? container.executeActionsSystemHashCode().HashCode
                                                                    : 0});
    });
}

// Sets a command up in the state in which the system under test picks it up during Execute. An
// entity that merely has a trigger id and a list, without the two flags set here, is passed over.
LogicConfigEntity& TakenCommand(Contexts& contexts, std::uint64_t triggeredObjectId)
{
    LogicConfigEntity& command = contexts.logicConfig->CreateEntity();
    command.isLogicCommand(true);
    command.AddTriggeredObjectId(triggeredObjectId);
    command.ExecuteReactionActions(true);
    return command;
}

// Keeps the order of the log and drops other levels, so a comparison with a full vector also
// proves that no further error was logged.
std::vector<std::string> ErrorsOf(FrameTestWorld& world)
{
    std::vector<std::string> errors;
    for (const auto& record : world.log().records())
        if (record.level == Vorek::Platform::Engine::LogLevel::Error) errors.push_back(record.text);
    return errors;
}

// --- ExecuteCommandsActionSystem ---------------------------------------------------

TEST(ExecuteCommandsActionSystemTest, EachCommandRunsItsOwnListInOrderWithTheLaneAndAFailureDoesNotStopIt)
{
    FrameTestWorld world;
    Contexts& contexts = world.contexts;
    ExecuteCommandsActionSystem system(contexts);
    std::vector<VerticalRun> runs;
    LogicConfigEntity& first = TakenCommand(contexts, 7);
    ReactionsLogicExtentions::AddVerticalLogicCommand(first, Recording(runs, "a"));
    // The failing step sits between "a" and "b", so a recorded "b" proves that the pass went on
    // with the same list after the exception.
    ReactionsLogicExtentions::AddVerticalLogicCommand(first, std::make_shared<ThrowingCommand>());
    ReactionsLogicExtentions::AddVerticalLogicCommand(first, Recording(runs, "b"));
    LogicConfigEntity& second = TakenCommand(contexts, 8);
    ReactionsLogicExtentions::AddVerticalLogicCommand(second, Recording(runs, "c"));
    // Not taken in this pass: its list waits.
    LogicConfigEntity& waiting = contexts.logicConfig->CreateEntity();
    waiting.AddTriggeredObjectId(9);
    ReactionsLogicExtentions::AddVerticalLogicCommand(waiting, Recording(runs, "waiting"));

    system.Execute();

    // Stops the test here if a run is missing, before the lookups by name below could throw.
    ASSERT_EQ(runs.size(), 3u);
    const int lane = system.hash();
    std::map<std::string, VerticalRun> byName;
    for (const VerticalRun& run : runs) byName.emplace(run.name, run);
    EXPECT_EQ(byName.at("a").triggeredObjectId, 7u);
    EXPECT_EQ(byName.at("b").triggeredObjectId, 7u);
    EXPECT_EQ(byName.at("c").triggeredObjectId, 8u);
    for (const VerticalRun& run : runs) EXPECT_EQ(run.lane, lane) << run.name;
    // Within one list, list order (the lists of two commands in group order).
    const auto position = [&](const std::string& name) {
        // Gives the index of the first run with that name. A missing name would give runs.size(),
        // which the size check and the lookups above already rule out.
        return std::find_if(runs.begin(), runs.end(), [&](const VerticalRun& r) { return r.name == name; }) - runs.begin();
    };
    EXPECT_LT(position("a"), position("b"));
    EXPECT_EQ(ErrorsOf(world), std::vector<std::string>{"Vertical command ThrowingCommand failed for triggered object 7: boom"});
    // The list is still attached, whereas a command that has been run is left with a null list.
    EXPECT_TRUE(waiting.executeCommandsAction().Commands);
}

TEST(ExecuteCommandsActionSystemTest, AStepThatMovesOrDropsTheLaneLeavesTheNextStepOnTheSystemsLane)
{
    // What a step may do to the command's lane before the next step runs.
    const std::vector<std::pair<std::string, std::function<void(LogicConfigEntity&)>>> meddlers = {
        {"replaced", [](LogicConfigEntity& command) { command.ReplaceExecuteActionsSystemHashCode(12345); }},
        {"removed", [](LogicConfigEntity& command) { command.RemoveExecuteActionsSystemHashCode(); }},
        {"left alone", [](LogicConfigEntity&) {}},
    };
    for (const auto& meddler : meddlers) {
        const std::string& name = meddler.first;
        const auto& meddle = meddler.second;
        // Each case gets its own world and system, so a lane left behind by one case cannot
        // influence the next.
        FrameTestWorld world;
        Contexts& contexts = world.contexts;
        ExecuteCommandsActionSystem system(contexts);
        std::vector<VerticalRun> runs;
        LogicConfigEntity& command = TakenCommand(contexts, 7);
        // Entered with a lane of another system.
        command.AddExecuteActionsSystemHashCode(system.hash() + 1);
        ReactionsLogicExtentions::AddVerticalLogicCommand(command, Recording(runs, "before"));
        ReactionsLogicExtentions::AddVerticalLogicCommand(
            command, std::make_shared<ProbeCommand>([&meddle](Contexts&, LogicConfigEntity& c) { meddle(c); }));
        ReactionsLogicExtentions::AddVerticalLogicCommand(command, Recording(runs, "after"));

        system.Execute();

        ASSERT_EQ(runs.size(), 2u) << name;
        // Both recorded steps must see the system's lane. Without a reset between steps, "after"
        // would record 12345 in the replaced case and 0 in the removed one.
        for (const VerticalRun& run : runs) EXPECT_EQ(run.lane, system.hash()) << name << ", " << run.name;
    }
}

TEST(ExecuteCommandsActionSystemTest, AStepAppendingToItsOwnListRunsOnAndTheAppendedStepsRunAfterItInThePass)
{
    // The appends move the list's storage while the appending step still runs: the
    // step reads its own state after them. Each case appends `appends` steps.
    for (const int appends : {1, 40}) {
        SCOPED_TRACE(appends);
        FrameTestWorld world;
        Contexts& contexts = world.contexts;
        ExecuteCommandsActionSystem system(contexts);
        std::vector<VerticalRun> runs;
        LogicConfigEntity& command = TakenCommand(contexts, 7);
        const std::string name = "appender";
        ReactionsLogicExtentions::AddVerticalLogicCommand(command, Recording(runs, "first"));
        // The lambda reads its captures again after the appends, to record its own name. That
        // works only if the running command is kept alive while the list it came from changes
        // underneath.
        ReactionsLogicExtentions::AddVerticalLogicCommand(
            command, std::make_shared<ProbeCommand>([&runs, &name, appends](Contexts&, LogicConfigEntity& own) {
                for (int i = 0; i < appends; ++i)
                    ReactionsLogicExtentions::AddVerticalLogicCommand(own, Recording(runs, "appended"));
                runs.push_back({name, own.triggeredObjectId().Value, 0});
            }));

        system.Execute();

        // The two extra runs are "first" and the appender itself: with 40 appends, 42 runs are
        // expected, all from a single Execute.
        ASSERT_EQ(runs.size(), static_cast<std::size_t>(appends) + 2);
        EXPECT_EQ(runs[0].name, "first");
        EXPECT_EQ(runs[1].name, "appender");
        for (std::size_t i = 2; i < runs.size(); ++i) EXPECT_EQ(runs[i].name, "appended") << i;
        EXPECT_EQ(command.executeCommandsAction().Commands, nullptr) << "the component lets go of the list";
    }
}

TEST(ExecuteCommandsActionSystemTest, AListHandedBackIsReachableOnlyFromThePoolAndComesOutEmpty)
{
    FrameTestWorld world;
    Contexts& contexts = world.contexts;
    ExecuteCommandsActionSystem system(contexts);
    // The pool is reached through a static accessor and is not made by this test, so its counts
    // are compared with values taken during the test and not with fixed numbers.
    auto& pool = ReactionsLogicExtentions::VerticalCommandListPool();
    std::vector<VerticalRun> runs;
    const auto step = Recording(runs, "a");
    LogicConfigEntity& command = TakenCommand(contexts, 7);
    // Two appends: the first replace sends a component object back to the component
    // pool, which must not keep the list either.
    ReactionsLogicExtentions::AddVerticalLogicCommand(command, step);
    ReactionsLogicExtentions::AddVerticalLogicCommand(command, step);
    // A weak pointer lets the test follow the list without owning it; a shared one would add
    // itself to the use count checked below.
    const std::weak_ptr<ReactionsLogicExtentions::VerticalCommandList> list = command.executeCommandsAction().Commands;
    // Counted while the command still holds its list, so handing that list back must raise the
    // number by exactly one.
    const std::size_t idle = pool.idle();

    system.Execute();
    EXPECT_EQ(runs.size(), 2u);
    EXPECT_EQ(command.executeCommandsAction().Commands, nullptr) << "the component lets go of the list";
    // The command is destroyed before the counts are checked, so an owner left over in its
    // recycled component would show up in them.
    command.Destroy();

    EXPECT_EQ(pool.idle(), idle + 1);
    EXPECT_EQ(list.use_count(), 1) << "only the pool holds the list";
    // The local variable is the one owner left: both entries that shared this step have been
    // released, not just hidden behind a reset size.
    EXPECT_EQ(step.use_count(), 1) << "the list let go of its commands";

    // The next command that gets a list gets this one, empty; no new list is made.
    const std::size_t created = pool.created();
    LogicConfigEntity& next = contexts.logicConfig->CreateEntity();
    ReactionsLogicExtentions::AddVerticalLogicCommand(next, step);
    // The same object must come back, not merely an empty one. If other lists are idle too, this
    // needs the one returned last to be handed out first.
    EXPECT_EQ(next.executeCommandsAction().Commands, list.lock());
    EXPECT_EQ(next.executeCommandsAction().Commands->size(), 1u);
    EXPECT_EQ(pool.created(), created);
}

// --- ActionsFeature: the slot order ----------------------------------------------

class KeyLocalization final : public ILocalization {
public:
    const std::string& Get(const std::string& key, Vorek::Language) const override
    {
        // The text is returned by reference, so it has to be stored. Map nodes stay in place when
        // others are inserted, which keeps earlier references valid, and a repeated key finds its
        // existing text. The key "new" gives "text of new".
        return made_.try_emplace(key, "text of " + key).first->second;
    }

private:
    // Mutable because Get is const yet fills the map on first use of a key.
    mutable std::map<std::string, std::string> made_;
};

TEST(ActionsFeatureTest, OneCommandHasItsKindsCarriedOutInSlotOrderAndItsVerticalListAfterTheHudActions)
{
    TestWorld world;
    Contexts& contexts = world.contexts;
    // The feature is put in place before Start, and the reference is kept to inspect its entries.
    auto& actions = world.ReplaceMember<ActionsFeature>("ActionsFeature", contexts, world.configs);
    world.Start();
    contexts.services->ReplaceLocalization(std::make_shared<KeyLocalization>());
    // One entry for each member name is what allows a slot number to be turned into an index
    // below.
    ASSERT_EQ(actions.entries().size(), std::size(ActionsFeature::MemberNames));
    // Slots are counted from 1 and entries from 0, so slot 20 is index 19. The cast yields null if
    // another system stands there, which the next check reports.
    const auto* executeCommands = dynamic_cast<const ExecuteCommandsActionSystem*>(actions.entries()[19].get());
    ASSERT_NE(executeCommands, nullptr) << "slot 20 runs the vertical commands";

    GameEntity& sign = contexts.game->CreateEntity();
    sign.AddTag("sign");
    sign.AddText("old");

    // A snapshot taken while the vertical list runs. Looking at the world after the frame could
    // not tell which slot ran first.
    struct Seen {
        std::string signText;
        bool hudText;
        bool timer;
        int lane;
    };
    std::vector<Seen> seen;
    // The sign is dereferenced without a check, so it must exist and carry a text before the frame
    // runs.
    const auto probe = std::make_shared<ProbeCommand>([&seen](Contexts& c, LogicConfigEntity& container) {
        seen.push_back({ContextsExtensions::GetEntityWithTag(*c.game, "sign")->text().Value,
                        ContextsExtensions::GetEntityWithActionProcessingTag(*c.game, "hud") != nullptr,
                        ContextsExtensions::GetEntityWithActionProcessingTag(*c.game, "timer") != nullptr,
                        container.executeActionsSystemHashCode().HashCode});
    });

    LogicConfigEntity& command = world.PushCommand(42, "command", 5);
    // The vertical list first and the timer before the texts: the order of writing does not matter.
    ReactionsLogicExtentions::AddVerticalLogicCommand(command, probe);
    command.AddSetGameLogicEventTimerAction(GameLogicEvent::TimerComplete, 2.0f, "", "timer");
    // This target resolves by tag to the sign entity made above.
    ActionTargetInfo signTarget;
    signTarget.TargetType = ActionTargetType::TagId;
    signTarget.Tag = "sign";
    // "new" is a localization key, so the sign ends up with "text of new".
    command.AddChangeTextAction("new", signTarget);
    command.AddShowHudTextAction("hello", false, "", "hud");
    // The same probe is added a second time, after the other actions. Both entries run in slot 20
    // and must see the same state, hence two equal snapshots.
    ReactionsLogicExtentions::AddVerticalLogicCommand(command, probe);

    world.Frame();

    ASSERT_EQ(seen.size(), 2u);
    for (const Seen& s : seen) {
        EXPECT_EQ(s.signText, "text of new") << "slot 11 ran before";
        EXPECT_TRUE(s.hudText) << "slot 12 ran before";
        EXPECT_FALSE(s.timer) << "slot 21 runs after";
        EXPECT_EQ(s.lane, executeCommands->hash());
    }
    // The timer does exist once the frame is over, so its absence in the snapshots comes from the
    // slot order and not from a timer that was never made.
    EXPECT_NE(ContextsExtensions::GetEntityWithActionProcessingTag(*contexts.game, "timer"), nullptr);
}

TEST(ActionsFeatureTest, AKindAStepGivesItsCommandIsCarriedOutInThePassOnlyWhenItsSlotComesLater)
{
    // The vertical list (slot 20) gives its own command a kind no command of the pass
    // held when the pass began: a later slot still finds it, an earlier one has run.
    struct Case {
        const char* name;
        // Runs inside the pass, on the command whose vertical list is being executed.
        std::function<void(LogicConfigEntity&)> give;
        // Looks for the entity that the action would create, by the processing tag given to it.
        std::function<bool(Contexts&)> carriedOut;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"a timer (slot 21)",
         [](LogicConfigEntity& c) { c.AddSetGameLogicEventTimerAction(GameLogicEvent::TimerComplete, 2.0f, "", "timer"); },
         [](Contexts& c) { return ContextsExtensions::GetEntityWithActionProcessingTag(*c.game, "timer") != nullptr; },
         true},
        {"a HUD text (slot 12)", [](LogicConfigEntity& c) { c.AddShowHudTextAction("hello", false, "", "hud"); },
         [](Contexts& c) { return ContextsExtensions::GetEntityWithActionProcessingTag(*c.game, "hud") != nullptr; },
         false},
    };
    for (const Case& c : cases) {
        TestWorld world;
        Contexts& contexts = world.contexts;
        world.ReplaceMember<ActionsFeature>("ActionsFeature", contexts, world.configs);
        world.Start();
        contexts.services->ReplaceLocalization(std::make_shared<KeyLocalization>());
        LogicConfigEntity& command = world.PushCommand(42, "command", 5);
        // The case is captured by reference, which is fine because the command runs within the
        // same loop iteration.
        ReactionsLogicExtentions::AddVerticalLogicCommand(
            command, std::make_shared<ProbeCommand>([&c](Contexts&, LogicConfigEntity& container) { c.give(container); }));

        world.Frame();

        EXPECT_EQ(c.carriedOut(contexts), c.expected) << c.name;
        // Nothing is carried out a pass later either: the command went with its pass.
        world.Frame();
        EXPECT_EQ(c.carriedOut(contexts), c.expected) << c.name;
    }
}

// --- ActionTargetInfo ------------------------------------------------------------

struct TargetCase {
    const char* name;
    ActionTargetType type;
    std::string tag;
    // When unset, the target's constant stays null, which is different from a constant with some
    // text.
    std::optional<std::string> soTag;
    std::string processingTag;
    // Id 500 is a process with trigger and graph user, 501 one with neither; 0 and 999 belong to
    // no process.
    std::uint64_t processId;
    const char* expected; // the tag of the expected entity; null for none
    // Expected even where no entity is found, since the name is built from the target's own
    // fields.
    std::string targetName;
};

TEST(ActionTargetInfoTest, ResolvesEachKindThroughTheIndices)
{
    FrameTestWorld world;
    Contexts& contexts = world.contexts;
    GameContext& game = *contexts.game;
    // An id of 0 means that the entity gets no id component. Such entities can be reached by tag
    // but not through a process.
    const auto named = [&](const std::string& tag, std::uint64_t id) -> GameEntity& {
        GameEntity& entity = game.CreateEntity();
        entity.AddTag(tag);
        if (id != 0) entity.AddUnsavableId(id);
        return entity;
    };
    named("trigger", 11);
    named("user", 12);
    named("door", 0);
    named("window", 0);
    named("marked", 0).AddActionProcessingTag("defaultProcessingTag");
    // Trigger and user are found in two steps: process id 500 leads to this entity, whose
    // triggered object id 11 leads to "trigger" and whose graph user id 12 leads to "user".
    LogicConfigEntity& process = contexts.logicConfig->CreateEntity();
    process.AddUnsavableId(500);
    process.AddTriggeredObjectId(11);
    process.AddActionsGraphUserId(12);
    // A run of a horizontal command: process data without a graph user or trigger.
    contexts.logicConfig->CreateEntity().AddUnsavableId(501);

    // Several rows fill in fields that their kind must ignore. The row "processing tag" also has
    // the tag "door", yet has to find "marked"; the row "none" has both tags set and must find
    // nothing.
    const std::vector<TargetCase> cases = {
        {"trigger", ActionTargetType::TriggerObject, "", {}, "", 500, "trigger", "TriggerObject"},
        {"trigger, no process data", ActionTargetType::TriggerObject, "", {}, "", 999, nullptr, "TriggerObject"},
        {"trigger, process without it", ActionTargetType::TriggerObject, "", {}, "", 501, nullptr, "TriggerObject"},
        {"processing tag", ActionTargetType::ProcessingTag, "door", {}, "defaultProcessingTag", 999, "marked",
         "ProcessingTag: defaultProcessingTag"},
        {"processing tag nobody holds", ActionTargetType::ProcessingTag, "", {}, "other", 500, nullptr,
         "ProcessingTag: other"},
        {"tag", ActionTargetType::TagId, "door", {}, "", 999, "door", "Tag: door"},
        {"constant wins over tag", ActionTargetType::TagId, "door", "window", "", 0, "window", "Tag: window"},
        {"constant alone", ActionTargetType::TagId, "", "window", "", 0, "window", "Tag: window"},
        {"tag nobody holds", ActionTargetType::TagId, "roof", {}, "", 500, nullptr, "Tag: roof"},
        {"graph user", ActionTargetType::GraphUserObject, "", {}, "", 500, "user", "GraphUser"},
        {"graph user, no process data", ActionTargetType::GraphUserObject, "door", {}, "", 999, nullptr,
         "GraphUser"},
        {"graph user, process without it", ActionTargetType::GraphUserObject, "", {}, "", 501, nullptr,
         "GraphUser"},
        {"none", ActionTargetType::None, "door", {}, "defaultProcessingTag", 500, nullptr, ""},
        {"unknown kind", static_cast<ActionTargetType>(9), "door", {}, "", 500, nullptr, ""},
    };
    for (const TargetCase& c : cases) {
        ActionTargetInfo info;
        info.TargetType = c.type;
        info.Tag = c.tag;
        // The constant is attached only when the row has one; where both are set, it wins over the
        // plain tag, as in "window" over "door".
        if (c.soTag) info.SOTag = std::make_shared<Vorek::Configs::EditorConstants::StringSOValue>(*c.soTag);
        info.ProcessingTag = c.processingTag;
        GameEntity* found = info.GetEntity(*contexts.logicConfig, game, c.processId);
        // A null expectation means that the lookup must give null, not that the row is skipped.
        if (c.expected == nullptr) {
            EXPECT_EQ(found, nullptr) << c.name;
        } else {
            ASSERT_NE(found, nullptr) << c.name;
            EXPECT_EQ(found->tag().Value, c.expected) << c.name;
        }
        EXPECT_EQ(info.GetTargetName(), c.targetName) << c.name;
    }
}

TEST(ActionTargetInfoTest, AProcessingTagReachesItsEntityOnlyInTheFrameItWasGiven)
{
    TestWorld world;
    Contexts& contexts = world.contexts;
    world.Start();
    // Built by the test and run by hand between the two frames, to take the processing tag away at
    // a known point.
    Vorek::Systems::CleanupActionProcessingTag endOfFrame(*contexts.game);
    GameEntity& made = contexts.game->CreateEntity();
    ActionTargetInfo target;
    target.TargetType = ActionTargetType::ProcessingTag;
    target.ProcessingTag = "defaultProcessingTag";
    std::vector<GameEntity*> found;
    const auto mark = std::make_shared<ProbeCommand>([&made](Contexts& c, LogicConfigEntity&) {
        Vorek::Extentions::TagExtentions::TakeOverActionProcessingTag(*c.game, made, "defaultProcessingTag");
    });
    // Resolves during the pass and stores the result, null included, so each run adds exactly one
    // entry. Process id 0 will do because a processing tag is looked up without process data.
    const auto resolve = std::make_shared<ProbeCommand>([&](Contexts& c, LogicConfigEntity&) {
        found.push_back(target.GetEntity(*c.logicConfig, *c.game, 0));
    });

    LogicConfigEntity& first = world.PushCommand(1, "mark and resolve", 5);
    // Order matters here: the tag must be on the entity before the resolving step of the same list
    // looks for it.
    ReactionsLogicExtentions::AddVerticalLogicCommand(first, mark);
    ReactionsLogicExtentions::AddVerticalLogicCommand(first, resolve);
    world.Frame();
    endOfFrame.Cleanup();
    // This command only resolves and does not mark again, so any entity found now would owe it to
    // a tag left over from the first frame.
    ReactionsLogicExtentions::AddVerticalLogicCommand(world.PushCommand(1, "resolve", 5), resolve);
    world.Frame();

    EXPECT_EQ(found, (std::vector<GameEntity*>{&made, nullptr}));
}

// --- Nodes -----------------------------------------------------------------------

class NamedAssets final : public Vorek::Platform::Graph::GraphAssetTable {
public:
    std::shared_ptr<const Vorek::Platform::Graph::GraphAsset> FindAsset(std::string_view name) const override
    {
        // The map is keyed by std::string with the default comparison, so the view has to be
        // turned into a string for the lookup.
        const auto found = assets.find(std::string(name));
        // Null tells the reader that the name is unknown, and the reader turns that into a format
        // error naming the asset.
        return found == assets.end() ? nullptr : found->second;
    }
    std::map<std::string, std::shared_ptr<const Vorek::Platform::Graph::GraphAsset>> assets;
};

TEST(ActionLogicNodeTest, ATargetRecordReadsItsConstantAndRefusesBadEntries)
{
    NamedAssets table;
    table.assets["Window"] = std::make_shared<Vorek::Configs::EditorConstants::StringSOValue>("window");
    // An asset that exists but has the wrong type for a target's constant; one of the refused
    // entries below names it.
    table.assets["SomeTag"] = std::make_shared<Vorek::Configs::EditorConstants::TagConstant>("tag");
    // Parses, reads and returns the record by value, so the JSON and the reader may go out of
    // scope with each call.
    const auto read = [&](const char* text) {
        const nlohmann::json fields = nlohmann::json::parse(text);
        // The file name and node id are passed only for error reports, where the loop below
        // expects them back.
        Vorek::Platform::Graph::NodeFields reader(fields, "Chapter1.json", "n-1", &table);
        return Vorek::ReactionConditionsEditor::ReadActionTargetInfo(reader, "Target");
    };

    // The "@" marks an asset name and is not part of the key: "@Window" finds "Window". Both tags
    // are kept in the record, but GetTag answers with the constant's "window" and not with "door".
    const ActionTargetInfo info =
        read(R"({"Target": {"TargetType": "TagId", "Tag": "door", "SOTag": "@Window", "ProcessingTag": "p"}})");
    EXPECT_EQ(info.TargetType, ActionTargetType::TagId);
    EXPECT_EQ(info.Tag, "door");
    ASSERT_NE(info.SOTag, nullptr);
    EXPECT_EQ(info.GetTag(), "window");
    EXPECT_EQ(info.ProcessingTag, "p");
    EXPECT_EQ(read(R"({"Target": {"SOTag": ""}})").SOTag, nullptr);

    // Each text pairs one mistake with its exact message: an unknown asset, a wrong asset type, a
    // name without "@", an unknown kind and a misspelt entry.
    const std::vector<std::pair<const char*, std::string>> refused = {
        {R"({"Target": {"SOTag": "@Nothing"}})", "no constant or configuration is named \"Nothing\""},
        {R"({"Target": {"SOTag": "@SomeTag"}})", "\"SomeTag\" is not a StringSOValue"},
        {R"({"Target": {"SOTag": "Window"}})", "an asset is named \"@name\", found \"Window\""},
        {R"({"Target": {"TargetType": "Everyone"}})", "unknown TargetType \"Everyone\""},
        {R"({"Target": {"Tga": "door"}})", "unknown entry \"Tga\""},
    };
    for (const auto& [text, message] : refused) {
        try {
            read(text);
            // Reached only if the read did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << text << " was taken";
        } catch (const Vorek::Platform::Graph::GraphFormatError& error) {
            EXPECT_EQ(error.file(), "Chapter1.json") << text;
            EXPECT_EQ(error.node(), "n-1") << text;
            // The error names the outer field, even though the faulty entry lies inside the target
            // record.
            EXPECT_EQ(error.field(), "Target") << text;
            EXPECT_EQ(error.message(), message) << text;
        }
    }
}

// A command node whose logic is set from outside and which counts the calls to its two hooks.
// Leaving the logic null plays a node that has none.
class CountingVerticalNode final : public Vorek::ReactionConditionsEditor::VerticalCommandLogicNode {
public:
    std::shared_ptr<ILogicCommand> made;
    // The counters are mutable because the hooks they count are const.
    mutable int getLogicCalls = 0;
    mutable int changeReactionCalls = 0;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override
    {
        ++getLogicCalls;
        return made;
    }
    void ChangeReaction(LogicConfigEntity&) const override { ++changeReactionCalls; }
};

TEST(ActionLogicNodeTest, ACommandNodeBuildsItsLogicOnceAndSharesItOrLogsEveryCallWhileItHasNone)
{
    FrameTestWorld world;
    Vorek::Platform::Graph::Graph graph("Chapter1");
    // The graph takes ownership and returns a reference to the node; the cast is sound because the
    // node was created with that type in the same statement.
    auto& withLogic = static_cast<CountingVerticalNode&>(
        graph.AddNode(std::make_unique<CountingVerticalNode>(), "n-1", "CountingVerticalNode"));
    withLogic.made = std::make_shared<ThrowingCommand>();
    auto& without = static_cast<CountingVerticalNode&>(
        graph.AddNode(std::make_unique<CountingVerticalNode>(), "n-2", "NullLogicNode"));
    LogicConfigEntity& a = world.contexts.logicConfig->CreateEntity();
    LogicConfigEntity& b = world.contexts.logicConfig->CreateEntity();

    // Two commands per node: a single one could not show whether the logic is built once or for
    // each call.
    withLogic.InitializeAction(a);
    withLogic.InitializeAction(b);
    without.InitializeAction(a);
    without.InitializeAction(b);

    // The logic is built on the first call and reused on the second, while the reaction is changed
    // for each command.
    EXPECT_EQ(withLogic.getLogicCalls, 1);
    EXPECT_EQ(withLogic.changeReactionCalls, 2);
    ASSERT_EQ(a.executeCommandsAction().Commands->size(), 1u);
    EXPECT_EQ(a.executeCommandsAction().Commands->front(), withLogic.made);
    EXPECT_EQ(b.executeCommandsAction().Commands->front(), withLogic.made);
    // The commands share the step but not the list, so running or clearing one list leaves the
    // other alone.
    EXPECT_NE(a.executeCommandsAction().Commands, b.executeCommandsAction().Commands);
    // A null result is not remembered: the node asks again on each call, logs each time and leaves
    // the reaction unchanged.
    EXPECT_EQ(without.getLogicCalls, 2);
    EXPECT_EQ(without.changeReactionCalls, 0);
    // The message carries the type name given to AddNode, not the node id "n-2".
    EXPECT_EQ(ErrorsOf(world),
              (std::vector<std::string>{"Null logic in node: NullLogicNode", "Null logic in node: NullLogicNode"}));
    EXPECT_EQ(without.ActionProcessingTag, "defaultProcessingTag");
}

// The smallest node that can be added to a graph: the port hook has to be overridden but registers
// nothing.
class RetiredNode final : public Vorek::Platform::Graph::Node {
protected:
    void RegisterPorts() override {}
};

TEST(GraphEditorDebugMessagesTest, DeleteThisMessageNamesTheNodeAndItsGraph)
{
    FrameTestWorld world;
    Vorek::Platform::Graph::Graph graph("Chapter1");
    auto& node = graph.AddNode(std::make_unique<RetiredNode>(), "n-7", "RetiredNode");

    Vorek::ReactionConditionsEditor::GraphEditorDebugMessages::DeleteThisMessage(node);

    // The message is made from the node's id and the name of the graph that holds it, so the node
    // must be added to a graph first.
    EXPECT_EQ(ErrorsOf(world), std::vector<std::string>{"Delete this node!: n-7!! Chapter1"});
}

} // namespace
