// Reaction selection in the story world: which graph users are asked for their pools,
// which reactions become condition requests, how the requests whose conditions held
// rank as one table, and what the chosen reaction leaves behind (the flag, the process
// data, the command on its lane). The fixture story "selection-pools" keeps one small
// reaction per pool; the tests put the graph users at the pools they need.

#include "support/TestWorld.h"

#include "Configs/Logic/ReactionConfig.h"
#include "Constants.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/ConfigurableReacitonActionsCommandFactory.h"
#include "Logic/ReactionConditionsEditor/NodeInterfaces.h"
#include "Logic/ScriptGraphPriority.h"
#include "Platform/Graph/Graph.h"
#include "Systems/LogicSystems/ReactionsPool/RandomExecuteReactionSystem.h"
#include "Systems/LogicSystems/ReactionsPool/ReactionSortingData.h"
#include "Systems/LogicSystems/ReactionsPool/ReactionSystemsHelper.h"
#include "Systems/LogicSystems/ReactionsPool/SelectReactionsFromPoolExtentions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Vorek::Testing::TestWorld;
namespace LogicSystems = Vorek::Systems::LogicSystems;
using Priorities = Vorek::Constants::LogicReactionsPriority;

namespace {

// Built from the path the compiler was given for this source file, not from the place of the test
// binary, so the source tree has to be reachable when the tests run.
const std::filesystem::path PoolsStory =
    std::filesystem::path(__FILE__).parent_path() / "../../support/stories/selection-pools";

// Goes from the common id to the reaction entity, its factory and the config behind it. A missing
// reaction, a missing factory or a factory of another type gives "?", so a test comparing names
// fails with a readable difference instead of crashing.
std::string ReactionName(LogicConfigContext& logicConfig, std::uint64_t commonId)
{
    LogicConfigEntity* reaction = ContextsExtensions::GetEntityWithCommonId(logicConfig, commonId);
    if (reaction == nullptr || !reaction->hasRequestFactory()) return "?";
    const auto* factory = dynamic_cast<const ConfigurableReacitonActionsCommandFactory*>(reaction->requestFactory().Value.get());
    return factory != nullptr ? factory->reactionConfig().Name : "?";
}

// Scans the reactions one by one and returns the first with that name, or nullptr when there is
// none. It is meant for setup, where a test knows a fixture reaction by name and needs its entity.
LogicConfigEntity* ReactionNamed(LogicConfigContext& logicConfig, const std::string& name)
{
    for (LogicConfigEntity* reaction : logicConfig.GetGroup(LogicConfigMatcher::LogicReaction()).GetEntities())
        if (ReactionName(logicConfig, reaction->commonId().Value) == name) return reaction;
    return nullptr;
}

// The object is not on the request itself: the request names an event data container, and the
// container names the object. Gives 0 when the container is gone or has no object. The request
// must carry EventDataContainerId.
std::uint64_t ObjectOf(LogicConfigContext& logicConfig, LogicConfigEntity& request)
{
    LogicConfigEntity* container =
        ContextsExtensions::GetEntityWithUnsavableId(logicConfig, request.eventDataContainerId().Value);
    return container != nullptr && container->hasTriggeredObjectId() ? container->triggeredObjectId().Value : 0;
}

// A condition request as the tests name it: the reaction, the graph user whose pool
// offered it and the triggered object it answers.
struct Request {
    std::string reaction;
    std::uint64_t graphUser;
    std::uint64_t object;
    // Compares all three fields, so an expected list pins down the reaction, who offered it and
    // for which object, and through the vector also the order.
    bool operator==(const Request&) const = default;
};

// Googletest finds this operator through the namespace of its argument and uses it in failure
// messages; without it a mismatch would be printed as raw bytes.
std::ostream& operator<<(std::ostream& out, const Request& request)
{
    return out << request.reaction << " by " << request.graphUser << " for " << request.object;
}

struct PoolRequest {
    std::string pool;
    std::uint64_t graphUser;
    // The priority of the user's graph, not the user priority that separates objects, main script
    // and root graph.
    int priority;
    bool operator==(const PoolRequest&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PoolRequest& request)
{
    return out << request.pool << " by " << request.graphUser << " (" << request.priority << ")";
}

// Listens to the logicConfig groups while a pass runs: the condition requests as they
// are made, the ones whose conditions held in the order they held, and the rank each
// was given (the losers are destroyed before any later system could look).
class RequestLog {
public:
    // The first group needs all three components, so its handler runs once a request has
    // everything Describe() reads, whichever component was added last. Each handler copies names
    // and ids at once, because the entity may be destroyed later in the same pass.
    explicit RequestLog(LogicConfigContext& logicConfig)
        : logicConfig_(logicConfig),
          made_(logicConfig.GetGroup(LogicConfigMatcher::AllOf({&LogicConfigMatcher::CheckReactionConditionRequest(),
                                                                  &LogicConfigMatcher::EventDataContainerId(),
                                                                  &LogicConfigMatcher::GraphEntityId()}))),
          held_(logicConfig.GetGroup(LogicConfigMatcher::CanCreateReactionLogicCommand())),
          ranked_(logicConfig.GetGroup(LogicConfigMatcher::ReactionPriority()))
    {
        madeToken_ = made_.OnEntityAdded.Add([this](auto&, Vorek::Platform::Ecs::Entity& entity, int, auto*) {
            made.push_back(Describe(static_cast<LogicConfigEntity&>(entity)));
        });
        heldToken_ = held_.OnEntityAdded.Add([this](auto&, Vorek::Platform::Ecs::Entity& entity, int, auto*) {
            auto& request = static_cast<LogicConfigEntity&>(entity);
            // The verdict flag is matched on its own, so an entity that carries it without being a
            // condition request is skipped; Describe() could not read its reaction.
            if (request.hasCheckReactionConditionRequest()) held.push_back(Describe(request));
        });
        rankedToken_ = ranked_.OnEntityAdded.Add([this](auto&, Vorek::Platform::Ecs::Entity& entity, int, auto*) {
            auto& request = static_cast<LogicConfigEntity&>(entity);
            // A rank handed out again in a later pass replaces the earlier entry, so the tests
            // read byRank after a single frame.
            byRank[request.reactionPriority().Priority] = Describe(request);
        });
    }
    // The handlers hold a pointer to this log, so they must leave the groups before it goes. The
    // log must in turn be destroyed before the context that owns the groups.
    ~RequestLog()
    {
        made_.OnEntityAdded.Remove(madeToken_);
        held_.OnEntityAdded.Remove(heldToken_);
        ranked_.OnEntityAdded.Remove(rankedToken_);
    }
    // A copy would share the tokens while the handlers still pointed at the first log, and both
    // destructors would remove the same handlers.
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;

    // The reactions by rank, best first.
    std::vector<std::string> RankedReactions() const
    {
        std::vector<std::string> names;
        // The map runs through its keys in ascending order, and rank 0 is the best.
        for (const auto& [rank, request] : byRank) names.push_back(request.reaction);
        return names;
    }

    std::vector<Request> made;
    std::vector<Request> held;
    std::map<int, Request> byRank;

private:
    // The request must already have its reaction id, graph user id and container id. The names are
    // resolved now and kept as plain values.
    Request Describe(LogicConfigEntity& request)
    {
        return {ReactionName(logicConfig_, request.checkReactionConditionRequest().ReactionId),
                request.graphEntityId().Value, ObjectOf(logicConfig_, request)};
    }

    LogicConfigContext& logicConfig_;
    Vorek::Platform::Ecs::Group<LogicConfigEntity>& made_;
    Vorek::Platform::Ecs::Group<LogicConfigEntity>& held_;
    Vorek::Platform::Ecs::Group<LogicConfigEntity>& ranked_;
    int madeToken_ = 0;
    int heldToken_ = 0;
    int rankedToken_ = 0;
};

// Searches a system list depth first: an entry is tested itself before the search enters it as a
// nested list. Returns the first system of the type, or nullptr when there is none, and the list
// keeps ownership.
template <class T>
T* FindSystem(Vorek::Platform::Ecs::Systems& systems)
{
    for (const auto& entry : systems.entries()) {
        if (auto* found = dynamic_cast<T*>(entry.get())) return found;
        if (auto* nested = dynamic_cast<Vorek::Platform::Ecs::Systems*>(entry.get()))
            if (T* found = FindSystem<T>(*nested)) return found;
    }
    return nullptr;
}

// In the place of the member after reaction selection: what the selection left for
// the rest of the pass.
class SelectionProbe final : public Vorek::Platform::Ecs::IExecuteSystem {
public:
    struct Chosen {
        std::string reaction;
        std::uint64_t graphUser;
        std::uint64_t object;
        // The position given by the ranking, with 0 the best, or -1 when the request carries no
        // rank.
        int rank;
    };
    struct ProcessData {
        std::uint64_t id;
        std::uint64_t object;
        std::uint64_t graphEntityId;      // 0 when it has none
        std::uint64_t actionsGraphUserId; // 0 when it has none
    };
    // What a pushed command carried when it was pushed.
    struct Command {
        // Plain values rather than a pointer to the entity, since the command moves on and runs in
        // a later pass while the tests compare only after the frame.
        bool logicCommand;
        std::uint64_t object;
        std::uint64_t processData;
        std::string script;
        bool mainReaction;
        bool clearHud;
        bool spawnGraffiti;
    };
    // One entry per run of the probe, which is one per logic pass. A frame that pushes a command
    // has a second pass, so a frame can add more than one entry.
    struct Pass {
        int frame = 0;
        int pass = 0;
        std::vector<PoolRequest> poolRequests;
        // Condition requests still alive, in the order they were made.
        std::vector<Request> alive;
        // Of those, the ones whose conditions held.
        std::vector<Request> aliveHeld;
        std::vector<Chosen> chosen;
        std::vector<ProcessData> processData;
        // Per triggered object, the commands queued on the choosing system's lane.
        std::map<std::uint64_t, std::vector<Command>> pushed;
        // Reaction commands taken in this pass, by triggered object.
        std::vector<std::uint64_t> executedCommandsFor;
        int containers = 0;
        // Condition nodes still holding a result.
        int nodesWithResults = 0;
    };

    explicit SelectionProbe(TestWorld& world) : world_(world) {}

    // Takes a snapshot and changes nothing. It runs in the MoodsFeature slot, after the selection
    // has ranked and chosen and before the frame cleans up, so requests and process data can still
    // be looked up here.
    void Execute() override
    {
        LogicConfigContext& logicConfig = *world_.contexts.logicConfig;
        Pass pass;
        pass.frame = world_.frame();
        pass.pass = world_.passInFrame();

        // The group's entities are copied out and sorted by creation index, so the expected lists
        // can state the order in which pools were asked without relying on how the group stores
        // them.
        std::vector<LogicConfigEntity*> poolRequests;
        for (LogicConfigEntity* entity : logicConfig.GetGroup(LogicConfigMatcher::SelectReactionsFromPool()).GetEntities())
            poolRequests.push_back(entity);
        std::sort(poolRequests.begin(), poolRequests.end(),
                  [](auto* a, auto* b) { return a->creationIndex() < b->creationIndex(); });
        for (LogicConfigEntity* request : poolRequests)
            pass.poolRequests.push_back({request->selectReactionsFromPool().PoolId, request->graphEntityId().Value,
                                         request->selectReactionsFromPool().Priority});

        std::vector<LogicConfigEntity*> requests;
        for (LogicConfigEntity* entity :
             logicConfig.GetGroup(LogicConfigMatcher::CheckReactionConditionRequest()).GetEntities())
            requests.push_back(entity);
        std::sort(requests.begin(), requests.end(), [](auto* a, auto* b) { return a->creationIndex() < b->creationIndex(); });
        for (LogicConfigEntity* request : requests) {
            const Request described{ReactionName(logicConfig, request->checkReactionConditionRequest().ReactionId),
                                    request->graphEntityId().Value, ObjectOf(logicConfig, *request)};
            // A request whose conditions failed is still alive here, without a verdict. One whose
            // conditions held but that lost the ranking is already destroyed, so it appears only
            // in the RequestLog.
            pass.alive.push_back(described);
            if (request->isCanCreateReactionLogicCommand()) pass.aliveHeld.push_back(described);
            if (request->isExecutedReaction())
                pass.chosen.push_back({described.reaction, described.graphUser, described.object,
                                       request->hasReactionPriority() ? request->reactionPriority().Priority : -1});
        }

        for (LogicConfigEntity* data : logicConfig.GetGroup(LogicConfigMatcher::ActionsExecutionProcessData()).GetEntities())
            pass.processData.push_back({data->unsavableId().Value, data->triggeredObjectId().Value,
                                        data->hasGraphEntityId() ? data->graphEntityId().Value : 0,
                                        data->hasActionsGraphUserId() ? data->actionsGraphUserId().Value : 0});

        // Commands wait in a separate queue per object and lane, so the choosing system is looked
        // up by type to learn its lane. It must be in the game-logic list.
        auto* chooser =
            FindSystem<LogicSystems::RandomExecuteReactionSystem>(world_.executor->gameLogicSystemsList());
        for (const ProcessData& data : pass.processData) {
            // An object gets a key in the map only when at least one command is found for it, so
            // an empty map means that nothing was pushed at all. With one process data per object
            // each command is listed once.
            for (LogicConfigEntity* command : world_.executor->NewCommands(data.object, chooser->lane()))
                pass.pushed[data.object].push_back(
                    {command->isLogicCommand(),
                     command->hasTriggeredObjectId() ? command->triggeredObjectId().Value : 0,
                     command->hasActionsExecutionProcessDataId() ? command->actionsExecutionProcessDataId().Value : 0,
                     command->hasBindToLogicScript() ? command->bindToLogicScript().ScriptName : "",
                     command->hasLogicReactionType() && command->logicReactionType().Value == LogicReactionType::Main,
                     command->isClearHudAnimationAction(), command->isSpawnRandomTextGraffiti()});
        }
        // These commands were pushed in an earlier pass and are being run in this one, so a
        // freshly chosen reaction shows up here one entry later than in chosen.
        for (LogicConfigEntity* command :
             logicConfig.GetGroup(LogicConfigMatcher::ExecuteReactionActions()).GetEntities())
            if (command->isLogicCommand()) pass.executedCommandsFor.push_back(command->triggeredObjectId().Value);

        pass.containers = logicConfig.GetGroup(LogicConfigMatcher::EventDataContainer()).count();
        // Nodes belong to the reaction, not to a request, so a result left behind would be read by
        // the next request for the same reaction. The tests expect 0 here, after failed and thrown
        // evaluations too.
        for (LogicConfigEntity* node : logicConfig.GetGroup(LogicConfigMatcher::BindToReaction()).GetEntities())
            if (node->LogicBoolResult() || node->hasLogicIntResult() || node->hasLogicFloatResult() ||
                node->hasLogicStringResult())
                ++pass.nodesWithResults;
        passes.push_back(std::move(pass));
    }

    // Throws when no pass was recorded, so a probe that never ran fails the test instead of
    // reading past the vector.
    const Pass& First() const { return passes.at(0); }

    std::vector<Pass> passes;

private:
    TestWorld& world_;
};

// An action node of a test: does what it is given to a command entity.
class TestActionNode final : public Vorek::Platform::Graph::Node, public Vorek::ReactionConditionsEditor::IActionLogicNode {
public:
    explicit TestActionNode(std::function<void(LogicConfigEntity&)> action) : action_(std::move(action)) {}
    // Runs the given function on the command entity and lets its exceptions through, which is how
    // a test makes a node fail in the middle of building a command.
    void InitializeAction(LogicConfigEntity& entity) const override { action_(entity); }

protected:
    // No ports are needed: the node is handed straight to a factory and is not wired to other
    // nodes.
    void RegisterPorts() override {}

private:
    std::function<void(LogicConfigEntity&)> action_;
};

// Three action nodes: the middle one fails, the others each add a flag.
struct ActionNodes {
    // The graph owns the nodes and the pointers only borrow them. Factories are given references
    // to these nodes, so the struct has to outlive the use of any factory it was added to; the
    // tests declare it before the world or the factory.
    ActionNodes()
    {
        before = &static_cast<TestActionNode&>(graph.AddNode(
            std::make_unique<TestActionNode>([](LogicConfigEntity& e) { e.isClearHudAnimationAction(true); }),
            "clear-hud", "TestAction"));
        broken = &static_cast<TestActionNode&>(graph.AddNode(
            std::make_unique<TestActionNode>([](LogicConfigEntity&) { throw std::runtime_error("broken action"); }),
            "broken-action", "TestAction"));
        after = &static_cast<TestActionNode&>(graph.AddNode(
            std::make_unique<TestActionNode>([](LogicConfigEntity& e) { e.isSpawnRandomTextGraffiti(true); }),
            "spawn-graffiti", "TestAction"));
    }
    // The failing node goes between the two working ones. The first flag shows that work done
    // before the failure is kept, the second that the factory went on after it.
    void AddTo(ActionsCommandFactory& factory) const
    {
        factory.AddActionInitializer(*before);
        factory.AddActionInitializer(*broken);
        factory.AddActionInitializer(*after);
    }

    Vorek::Platform::Graph::Graph graph{"TestActions"};
    TestActionNode* before = nullptr;
    TestActionNode* broken = nullptr;
    TestActionNode* after = nullptr;
};

// The story world started, with the main script at "main-wait" (graph user priority
// of a main script) and the root graph at "root-wait".
struct SelectionWorld {
    // The probe takes its slot before Start(), so it belongs to the list from the first pass. The
    // log comes after Start() and records only what the test itself causes. The script containers
    // are also fetched after Start().
    SelectionWorld() : world(PoolsStory)
    {
        probe = &world.ReplaceMember<SelectionProbe>("MoodsFeature", world);
        world.Start();
        log = std::make_unique<RequestLog>(*world.contexts.logicConfig);
        main = world.contexts.game->logicMainScriptContainerEntity();
        root = world.contexts.game->logicRootGraphContainerEntity();
        mainId = main->unsavableId().Value;
        rootId = root->unsavableId().Value;
        main->ReplaceGraphUserPriority(Priorities::GetScriptGraphUserPriority(ScriptGraphUserType::Main));
        StandAt(*main, "main-wait");
        StandAt(*root, "root-wait");
    }

    // Moves a graph user to a pool and sets its graph priority, keeping its script id if it has
    // one. The fixture's expectations show LowPriority as -10, Default as 0 and HightPriority as
    // 10. Using Replace makes it work for users that have no script mode yet.
    static void StandAt(GameEntity& user, const std::string& pool, ScriptGraphPriority priority = ScriptGraphPriority::Default)
    {
        const std::string script = user.hasLogicScriptMode() ? user.logicScriptMode().ScriptId : "Script";
        user.ReplaceLogicScriptMode(script, pool, Priorities::GetScriptGraphPriority(priority));
    }

    // A game entity with that id; with a pool it runs an object script standing there.
    GameEntity& Object(std::uint64_t id, const std::string& pool = "")
    {
        GameEntity& entity = world.contexts.game->CreateEntity();
        entity.AddUnsavableId(id);
        if (!pool.empty()) {
            entity.AddLogicScriptMode("Obj", pool, 0);
            entity.AddGraphUserPriority(Priorities::GetScriptGraphUserPriority(ScriptGraphUserType::Object));
        }
        return entity;
    }

    // A sub-script is tied to its starter by the starter's id, so the starter needs an
    // UnsavableId. It gets no user priority of its own: in the ranking it counts with the
    // starter's user priority and its own graph priority.
    GameEntity& SubScript(std::uint64_t id, GameEntity& starter, const std::string& pool,
                          ScriptGraphPriority priority = ScriptGraphPriority::Default)
    {
        GameEntity& entity = world.contexts.game->CreateEntity();
        entity.AddUnsavableId(id);
        entity.AddLogicScriptMode("Sub", pool, Priorities::GetScriptGraphPriority(priority));
        entity.AddLogicSubScriptMode(starter.unsavableId().Value);
        return entity;
    }

    // The tap is what makes the entity a triggered object. The entity is returned so a test can
    // add further events or tags before the frame and have them land in the same container.
    GameEntity& Tapped(std::uint64_t id, const std::string& pool = "")
    {
        GameEntity& entity = Object(id, pool);
        entity.AddTapped(0.1f);
        return entity;
    }

    // Gives 0 for an unknown name, so a misspelt reaction shows up in the comparison that uses the
    // id.
    std::uint64_t CommonIdOf(const std::string& reaction)
    {
        LogicConfigEntity* entity = ReactionNamed(*world.contexts.logicConfig, reaction);
        return entity != nullptr ? entity->commonId().Value : 0;
    }

    // Declared first and so destroyed last: the log below removes its handlers while the groups
    // still exist, and the borrowed pointers stay valid for the struct's lifetime.
    TestWorld world;
    SelectionProbe* probe = nullptr;
    std::unique_ptr<RequestLog> log;
    GameEntity* main = nullptr;
    GameEntity* root = nullptr;
    std::uint64_t mainId = 0;
    std::uint64_t rootId = 0;
};

// Starting the reverse search at position 0 allows a match only at the very beginning of the text.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// ---------------------------------------------------------------------------
// Pool requests

TEST(ReactionSelectionTest, PoolsAreAskedFromTheObjectsScriptThenTheMainScriptThenTheRootGraph)
{
    struct Case {
        const char* name;
        std::string objectPool;
        std::vector<std::string> pools;
    };
    const std::vector<Case> cases = {
        {"object with a script", "obj-wait", {"obj-wait", "main-wait", "root-wait"}},
        {"object without a script", "", {"main-wait", "root-wait"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectionWorld s;
        // The low priority gives the main script's request the value -10, which sets it apart from
        // the 0 of the other two.
        SelectionWorld::StandAt(*s.main, "main-wait", ScriptGraphPriority::LowPriority);
        s.Tapped(501, c.objectPool);
        // Choosing a reaction draws an index even when one request is left, and an unscripted draw
        // throws, so a test that expects a choice has to supply this 0.
        s.world.random.Ints({0});
        s.world.Frame();

        const auto& pass = s.probe->First();
        std::vector<std::string> pools;
        for (const PoolRequest& request : pass.poolRequests) pools.push_back(request.pool);
        EXPECT_EQ(pools, c.pools);
        // Each request carries its user and that user's graph priority.
        for (const PoolRequest& request : pass.poolRequests) {
            if (request.pool == "obj-wait") {
                EXPECT_EQ(request, (PoolRequest{"obj-wait", 501, 0}));
            } else if (request.pool == "main-wait") {
                EXPECT_EQ(request, (PoolRequest{"main-wait", s.mainId, -10}));
            } else {
                EXPECT_EQ(request, (PoolRequest{"root-wait", s.rootId, 0}));
            }
        }
        // One container and one process data for the tapped object.
        EXPECT_EQ(pass.containers, 1);
        ASSERT_EQ(pass.processData.size(), 1u);
        EXPECT_EQ(pass.processData[0].object, 501u);
        EXPECT_EQ(s.world.Errors(), std::vector<std::string>{});
    }
}

TEST(ReactionSelectionTest, SubScriptsOfEveryAskingUserAreAskedOneLevelDeep)
{
    SelectionWorld s;
    GameEntity& subA = s.SubScript(601, *s.main, "sub-a");
    s.SubScript(602, *s.main, "sub-b", ScriptGraphPriority::HightPriority);
    // Started by 601, which is itself a sub-script, so its pool must not appear among the
    // requests.
    s.SubScript(603, subA, "subsub");
    GameEntity& object = s.Tapped(501, "obj-wait");
    s.SubScript(604, object, "sub-default");
    s.world.random.Ints({0});
    s.world.Frame();

    // The object, the main script and the root graph come before their sub-scripts. The
    // sub-scripts then follow the order of their starters, so the object's 604 stands before the
    // main script's 601 and 602 although it was created last.
    const std::vector<PoolRequest> expected = {
        {"obj-wait", 501, 0},       {"main-wait", s.mainId, 0}, {"root-wait", s.rootId, 0},
        {"sub-default", 604, 0},    {"sub-a", 601, 0},          {"sub-b", 602, 10},
    };
    EXPECT_EQ(s.probe->First().poolRequests, expected);
    // Every condition request carries the graph user of the pool that offered it.
    const std::vector<Request> made = {
        {"ObjTap", 501, 501},       {"MainTap", s.mainId, 501}, {"RootTap", s.rootId, 501},
        {"SubDefault", 604, 501},   {"SubA", 601, 501},         {"SubB", 602, 501},
    };
    // The condition requests keep the order in which the pools were asked, which later settles
    // ties in the ranking.
    EXPECT_EQ(s.log->made, made);
    EXPECT_EQ(s.world.Errors(), std::vector<std::string>{});
}

TEST(ReactionSelectionTest, APoolTheStoryDoesNotListIsReportedOncePerContainerAndOffersNothing)
{
    SelectionWorld s;
    SelectionWorld::StandAt(*s.main, "nowhere");
    // The main script and this sub-script both stand at the unlisted pool and two objects are
    // tapped. That is four failed lookups but two errors, one for each object's container.
    s.SubScript(601, *s.main, "nowhere");
    GameEntity& first = s.Tapped(501);
    // Only the first object has a tag, so the Tag entry in the first message shows that the report
    // describes the container it belongs to.
    first.AddTag("lamp");
    s.Tapped(502);
    // The root graph's pool still answers for both objects, so each of them makes a choice and
    // draws once.
    s.world.random.Ints({0, 0});
    s.world.Frame();

    const std::vector<std::string> errors = s.world.Errors();
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string& error : errors) {
        EXPECT_TRUE(StartsWith(error, "nowhere Cant find; \n")) << error;
        EXPECT_NE(error.find("Component: Tapped; "), std::string::npos) << error;
    }
    EXPECT_NE(errors[0].find("Component: Tag; "), std::string::npos) << errors[0];
    // Only the root graph's pool answered.
    const std::vector<Request> made = {{"RootTap", s.rootId, 501}, {"RootTap", s.rootId, 502}};
    EXPECT_EQ(s.log->made, made);
}

TEST(ReactionSelectionTest, AReactionIsAskedOncePerOfferingPoolHoweverManyOfItsParametersTheEventOffers)
{
    SelectionWorld s;
    SelectionWorld::StandAt(*s.main, "either");
    // The same reaction lies in both shared pools, which are offered by the root graph and by the
    // sub-script.
    SelectionWorld::StandAt(*s.root, "shared-1");
    s.SubScript(601, *s.main, "shared-2");
    // Tapped and rubbed: the container offers both parameters TapOrRub tests.
    GameEntity& object = s.Tapped(501);
    object.AddRubEvent(2);
    s.world.random.Ints({0});
    s.world.Frame();

    ASSERT_EQ(s.probe->First().containers, 1);
    // TapOrRub matches on two parameters but is asked once, because one pool offered it. Shared is
    // asked twice, as two pools offered it, and each request keeps its own graph user.
    const std::vector<Request> made = {{"TapOrRub", s.mainId, 501}, {"Shared", s.rootId, 501}, {"Shared", 601, 501}};
    EXPECT_EQ(s.log->made, made);
    EXPECT_EQ(s.world.Errors(), std::vector<std::string>{});
}

TEST(ReactionSelectionTest, WithoutAStoryNothingIsACandidate)
{
    TestWorld world;
    auto& probe = world.ReplaceMember<SelectionProbe>("MoodsFeature", world);
    world.Start();
    // Only the main script is put at a pool, so a single pool request is made. Without a story
    // that pool holds no reactions, and no draw is scripted because no choice follows.
    world.contexts.game->logicMainScriptContainerEntity()->ReplaceLogicScriptMode("Main", "main-wait", 0);
    GameEntity& object = world.contexts.game->CreateEntity();
    object.AddUnsavableId(501);
    object.AddTapped(0.1f);
    world.Frame();

    ASSERT_EQ(probe.passes.size(), 1u);
    EXPECT_EQ(probe.First().poolRequests.size(), 1u);
    EXPECT_TRUE(probe.First().alive.empty());
    // The start-up's own complaint about the missing root script, nothing more.
    const std::vector<std::string> errors = world.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(StartsWith(errors[0], "Cant find script with name: "));
}

// ---------------------------------------------------------------------------
// Condition evaluation

TEST(ReactionSelectionTest, ARequestWhoseConditionsFailGetsNoVerdictAndIsGoneAfterThePass)
{
    SelectionWorld s;
    SelectionWorld::StandAt(*s.main, "strict");
    SelectionWorld::StandAt(*s.root, "strict");
    // The strict pool's reaction needs a tap and a rub. With the tap alone its conditions fail for
    // both graph users.
    s.Tapped(501);
    s.world.Frame();

    const auto& pass = s.probe->First();
    const std::vector<Request> alive = {{"TapAndRub", s.mainId, 501}, {"TapAndRub", s.rootId, 501}};
    // Failed requests stay alive until the pass is over; they lack the verdict and take no part in
    // the ranking or the draw.
    EXPECT_EQ(pass.alive, alive);
    EXPECT_TRUE(s.log->held.empty());
    EXPECT_TRUE(pass.chosen.empty());
    EXPECT_TRUE(pass.pushed.empty());
    EXPECT_EQ(pass.nodesWithResults, 0);
    EXPECT_EQ(s.world.random.draws(), 0);
    // Nothing was pushed, so there is no command to run and the frame ends after its first pass.
    EXPECT_EQ(s.world.passInFrame(), 1);
    EXPECT_EQ(s.world.contexts.logicConfig->GetGroup(LogicConfigMatcher::CheckReactionConditionRequest()).count(), 0);
    EXPECT_EQ(s.world.contexts.logicConfig->GetGroup(LogicConfigMatcher::SelectReactionsFromPool()).count(), 0);
    EXPECT_EQ(s.world.Errors(), std::vector<std::string>{});
}

TEST(ReactionSelectionTest, ARequestSeesNoneOfTheNodeResultsOfTheRequestBeforeIt)
{
    // Both objects ask the same reaction; only the first was rubbed as well.
    SelectionWorld s;
    SelectionWorld::StandAt(*s.main, "strict");
    SelectionWorld::StandAt(*s.root, "strict");
    // The rubbed object is evaluated first, so its true results would make the second object pass
    // as well if the nodes were not cleared between two requests.
    s.Tapped(501).AddRubEvent(2);
    s.Tapped(502);
    s.world.random.Ints({0});
    s.world.Frame();

    const std::vector<Request> held = {{"TapAndRub", s.mainId, 501}, {"TapAndRub", s.rootId, 501}};
    EXPECT_EQ(s.log->held, held);
    EXPECT_EQ(s.probe->First().nodesWithResults, 0);
}

TEST(ReactionSelectionTest, NodesThatJoinedTheirReactionOutOfOrderAreStillEvaluatedDeepestFirst)
{
    SelectionWorld s;
    SelectionWorld::StandAt(*s.main, "strict");
    SelectionWorld::StandAt(*s.root, "strict");
    // The deepest node of the reaction leaves it and joins again: it now comes after
    // the root among the reaction's nodes.
    LogicConfigContext& logicConfig = *s.world.contexts.logicConfig;
    const std::uint64_t reaction = s.CommonIdOf("TapAndRub");
    // Without the reshuffling below, the reaction's nodes are listed with the deepest first, so
    // this picks a node that others take their input from.
    LogicConfigEntity* deepest = *ContextsExtensions::GetEntitiesWithBindToReaction(logicConfig, reaction).begin();
    // Makes sure the chosen node is below the root; moving the root itself would not disturb the
    // order.
    ASSERT_GT(deepest->hierarchyLevel().Value, 0);
    deepest->RemoveBindToReaction();
    deepest->AddBindToReaction(reaction);
    // Confirms that the node really moved to the end. Otherwise the test would pass without ever
    // evaluating nodes out of order.
    ASSERT_EQ(ContextsExtensions::GetEntitiesWithBindToReaction(logicConfig, reaction).ToVector().back(), deepest);

    s.Tapped(501).AddRubEvent(2);
    s.world.random.Ints({0});
    s.world.Frame();

    // The reaction can hold only if the moved node is evaluated before the nodes above it, so the
    // evaluation must go by hierarchy level and not by the order of joining.
    const std::vector<Request> held = {{"TapAndRub", s.mainId, 501}, {"TapAndRub", s.rootId, 501}};
    EXPECT_EQ(s.log->held, held);
    EXPECT_EQ(s.world.Errors(), std::vector<std::string>{});
}

// ---------------------------------------------------------------------------
// Ranking and choice

TEST(ReactionSelectionTest, RequestsOfOnePassRankAsOneTable)
{
    struct Case {
        const char* name;
        std::function<void(SelectionWorld&)> arrange;
        std::vector<std::string> ranked;
    };
    const std::vector<Case> cases = {
        {"object before main before root, whatever their graph priorities",
         [](SelectionWorld& s) {
             // The object is given the priority that ranks worst and the main script the one that
             // ranks best. The object still wins, so the graph priority is compared only between
             // equal user priorities.
             SelectionWorld::StandAt(s.Tapped(501, "obj-wait"), "obj-wait", ScriptGraphPriority::HightPriority);
             SelectionWorld::StandAt(*s.main, "main-wait", ScriptGraphPriority::LowPriority);
         },
         {"ObjTap", "MainTap", "RootTap"}},
        {"sub-scripts rank with their starter's user priority and their own graph priority",
         [](SelectionWorld& s) {
             // A tap does not satisfy the strict pool, so the main script offers nothing itself
             // and only its sub-scripts compete at its user priority.
             SelectionWorld::StandAt(*s.main, "strict");
             // Smaller numbers rank first: -10 for the low priority, then 0, then 10 for the high
             // one.
             s.SubScript(601, *s.main, "sub-high", ScriptGraphPriority::HightPriority);
             s.SubScript(602, *s.main, "sub-default");
             s.SubScript(603, *s.main, "sub-low", ScriptGraphPriority::LowPriority);
             s.Tapped(501);
         },
         {"SubLow", "SubDefault", "SubHigh", "RootTap"}},
        {"Main before Additional before an untyped reaction",
         [](SelectionWorld& s) {
             // One pool offers all three reactions, so user and graph priority are equal and only
             // the reaction's type can order them.
             SelectionWorld::StandAt(*s.main, "typed");
             s.Tapped(501);
         },
         {"TypedMain", "TypedAdditional", "TypedUntyped", "RootTap"}},
        {"equal values: the one evaluated first (sub-b asked first)",
         [](SelectionWorld& s) {
             // Both sub-scripts tie on all priorities. This case and the next one swap only the
             // order of creation, and the ranking swaps with it, so the ids 601 and 602 play no
             // part.
             SelectionWorld::StandAt(*s.main, "strict");
             s.SubScript(602, *s.main, "sub-b");
             s.SubScript(601, *s.main, "sub-a");
             s.Tapped(501);
         },
         {"SubB", "SubA", "RootTap"}},
        {"equal values: the one evaluated first (sub-a asked first)",
         [](SelectionWorld& s) {
             SelectionWorld::StandAt(*s.main, "strict");
             s.SubScript(601, *s.main, "sub-a");
             s.SubScript(602, *s.main, "sub-b");
             s.Tapped(501);
         },
         {"SubA", "SubB", "RootTap"}},
        {"a graph user without a user priority ranks last",
         [](SelectionWorld& s) {
             // A missing user priority counts as the largest value, so the object, normally first,
             // falls behind the root graph.
             s.Tapped(501, "obj-wait").RemoveGraphUserPriority();
         },
         {"MainTap", "RootTap", "ObjTap"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectionWorld s;
        c.arrange(s);
        s.world.random.Ints({0});
        s.world.Frame();

        // Read from the log, since the losing requests are destroyed before the probe runs.
        EXPECT_EQ(s.log->RankedReactions(), c.ranked);
        const auto& pass = s.probe->First();
        ASSERT_EQ(pass.chosen.size(), 1u);
        EXPECT_EQ(pass.chosen[0].reaction, c.ranked.front());
        EXPECT_EQ(pass.chosen[0].rank, 0);
        // The losers are gone before the pass goes on.
        EXPECT_EQ(pass.aliveHeld.size(), 1u);
        // Only the best request is left for the draw, so a full table of ranks still costs a
        // single draw.
        EXPECT_EQ(s.world.random.draws(), 1);
        EXPECT_EQ(s.world.Errors(), std::vector<std::string>{});
    }
}

TEST(ReactionSelectionTest, TwoTriggeredObjectsShareTheRanksButEachGetsItsOwnChoice)
{
    SelectionWorld s;
    s.Tapped(501, "obj-wait");
    s.Tapped(502);
    // One draw for each object, in the order in which they are chosen.
    s.world.random.Ints({0, 0});
    s.world.Frame();

    const auto& pass = s.probe->First();
    ASSERT_EQ(pass.chosen.size(), 2u);
    EXPECT_EQ(pass.chosen[0].reaction, "ObjTap");
    EXPECT_EQ(pass.chosen[0].object, 501u);
    EXPECT_EQ(pass.chosen[0].rank, 0);
    EXPECT_EQ(pass.chosen[1].reaction, "MainTap");
    EXPECT_EQ(pass.chosen[1].object, 502u);
    // Ranks are positions in one list of five: ObjTap, then the two MainTaps, then the
    // two RootTaps; 502's MainTap was evaluated after 501's.
    EXPECT_EQ(pass.chosen[1].rank, 2);
    // The whole table is 501's ObjTap at 0, 501's MainTap at 1, 502's MainTap at 2, 501's RootTap
    // at 3 and 502's RootTap at 4. 502 is chosen with rank 2, so each object's best request wins,
    // not just rank 0.
    EXPECT_EQ(s.log->byRank.size(), 5u);
    EXPECT_EQ(pass.pushed.size(), 2u);
    EXPECT_EQ(s.world.random.draws(), 2);
}

TEST(ReactionSelectionTest, TheChoiceIsAUniformDrawOverTheObjectsRemainingRequests)
{
    {
        SCOPED_TRACE("one request remains: the only draw in [0, 1) is 0");
        SelectionWorld s;
        s.Tapped(501);
        // One request gives the range [0, 1), so the scripted 1 lies outside it and the scripted
        // generator throws. That shows the draw covers the remaining requests and not the whole
        // ranked list.
        s.world.random.Ints({1});
        EXPECT_THROW(s.world.Frame(), std::logic_error);
    }
    {
        SCOPED_TRACE("a choice always draws");
        SelectionWorld s;
        s.Tapped(501);
        EXPECT_THROW(s.world.Frame(), std::logic_error);
    }
}

TEST(ReactionSelectionTest, TheChosenReactionsCommandIsPushedOnTheChoosersLaneAndRunsInTheNextPass)
{
    SelectionWorld s;
    s.Tapped(501);
    s.world.random.Ints({0});
    s.world.Frame();

    // The first pass chooses and pushes, and the second runs the command; both entries are read
    // below.
    ASSERT_GE(s.probe->passes.size(), 2u);
    const auto& pass = s.probe->First();
    ASSERT_EQ(pass.chosen.size(), 1u);
    EXPECT_EQ(pass.chosen[0].reaction, "MainTap");
    ASSERT_EQ(pass.processData.size(), 1u);
    const SelectionProbe::ProcessData& data = pass.processData[0];
    // The main script's own reaction names the same user twice. The two ids differ only when a
    // sub-script offered the reaction.
    EXPECT_EQ(data.graphEntityId, s.mainId);
    EXPECT_EQ(data.actionsGraphUserId, s.mainId);

    ASSERT_EQ(pass.pushed.size(), 1u);
    const auto& commands = pass.pushed.at(501);
    ASSERT_EQ(commands.size(), 1u);
    const SelectionProbe::Command& command = commands[0];
    EXPECT_TRUE(command.logicCommand);
    EXPECT_EQ(command.object, 501u);
    // The command leads back to the process data of its object, from which later steps can read
    // who asked and for whom the actions run.
    EXPECT_EQ(command.processData, data.id);
    EXPECT_EQ(command.script, "Main");
    EXPECT_TRUE(command.mainReaction);

    EXPECT_EQ(s.probe->passes[1].executedCommandsFor, std::vector<std::uint64_t>{501});
    EXPECT_EQ(s.world.Errors(), std::vector<std::string>{});
}

TEST(ReactionSelectionTest, ASubScriptsReactionActsForTheGraphUserThatStartedIt)
{
    SelectionWorld s;
    // The main script's own pool fails on a plain tap, which leaves SubA ahead of the root graph's
    // reaction.
    SelectionWorld::StandAt(*s.main, "strict");
    s.SubScript(601, *s.main, "sub-a");
    s.Tapped(501);
    s.world.random.Ints({0});
    s.world.Frame();

    const auto& pass = s.probe->First();
    ASSERT_EQ(pass.chosen.size(), 1u);
    EXPECT_EQ(pass.chosen[0].reaction, "SubA");
    ASSERT_EQ(pass.processData.size(), 1u);
    // The first id is the sub-script whose pool offered the reaction, the second the main script
    // that started it.
    EXPECT_EQ(pass.processData[0].graphEntityId, 601u);
    EXPECT_EQ(pass.processData[0].actionsGraphUserId, s.mainId);
}

// ---------------------------------------------------------------------------
// Faults

TEST(ReactionSelectionTest, AnEvaluationThatThrowsIsLoggedWithReactionAndNodeAndDropsOnlyThatRequest)
{
    // The main script's request is evaluated first (and fails its conditions), the
    // root graph's last; the root's verdict cannot be given: its group's handler fails.
    SelectionWorld s;
    SelectionWorld::StandAt(*s.main, "strict");
    s.Tapped(501);
    auto& verdicts = s.world.contexts.logicConfig->GetGroup(LogicConfigMatcher::CanCreateReactionLogicCommand());
    // The handler runs inside the call that sets the verdict, so its exception comes out in the
    // middle of evaluating the root graph's request.
    const int token = verdicts.OnEntityAdded.Add([](auto&, auto&, int, auto*) { throw std::runtime_error("refused"); });
    s.world.Frame();
    // Removed at once, so the second frame below can give the same verdict without failing.
    verdicts.OnEntityAdded.Remove(token);

    const std::vector<std::string> errors = s.world.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(StartsWith(errors[0], "Error in reaction RootTap (CommonId " + std::to_string(s.CommonIdOf("RootTap")) + ")"))
        << errors[0];
    EXPECT_NE(errors[0].find("at node: CommonId "), std::string::npos) << errors[0];
    // The message names the node that was being evaluated and ends with the text of the exception,
    // here "refused".
    EXPECT_NE(errors[0].find("(CanExecuteActions): refused"), std::string::npos) << errors[0];
    const auto& pass = s.probe->First();
    // Dropped without a verdict; the request before it is untouched.
    const std::vector<Request> alive = {{"TapAndRub", s.mainId, 501}};
    EXPECT_EQ(pass.alive, alive);
    EXPECT_TRUE(pass.chosen.empty());
    EXPECT_TRUE(s.log->byRank.empty());
    // The failed request's node results were cleared all the same.
    EXPECT_EQ(pass.nodesWithResults, 0);
    EXPECT_EQ(s.world.passInFrame(), 1);

    // The next frame is not stuck on it.
    s.world.random.Ints({0});
    s.world.Frame();
    // The first frame adds one pass, as nothing was pushed; the second adds two, one that chooses
    // and one that runs the command. Entry 1 is therefore the first pass of the second frame.
    ASSERT_EQ(s.probe->passes.size(), 3u);
    ASSERT_EQ(s.probe->passes[1].chosen.size(), 1u);
    EXPECT_EQ(s.probe->passes[1].chosen[0].reaction, "RootTap");
    // Still the one error from the first frame, so the second evaluation went through.
    EXPECT_EQ(s.world.Errors().size(), 1u);
}

TEST(ReactionSelectionTest, AnActionNodeThatFailsIsLoggedAndSkippedAndTheCommandIsStillPushed)
{
    // Declared before the world, so the nodes are still there while the world's factories that
    // refer to them are destroyed.
    ActionNodes nodes;
    SelectionWorld s;
    nodes.AddTo(*ReactionNamed(*s.world.contexts.logicConfig, "MainTap")->requestFactory().Value);
    s.Tapped(501);
    s.world.random.Ints({0});
    s.world.Frame();

    // A failing node logs two lines: the text of the exception, then the reaction and the id of
    // the node.
    EXPECT_EQ(s.world.Errors(), (std::vector<std::string>{"broken action", "Error in reaction MainTap at node: broken-action"}));
    const auto& pass = s.probe->First();
    ASSERT_EQ(pass.pushed.size(), 1u);
    ASSERT_EQ(pass.pushed.at(501).size(), 1u);
    const SelectionProbe::Command& command = pass.pushed.at(501)[0];
    // Both flags are set although the node between them threw, so one bad action costs only its
    // own effect.
    EXPECT_TRUE(command.clearHud);
    EXPECT_TRUE(command.spawnGraffiti);
    EXPECT_EQ(command.script, "Main");
    EXPECT_EQ(s.probe->passes.at(1).executedCommandsFor, std::vector<std::uint64_t>{501});
}

// The choosing system on its own, over requests made by hand.
struct ChooserWorld {
    // Wires by hand what the earlier systems would leave behind: reaction 77, process data 901,
    // container 900 for object 501, and sub-script 701 started by 700. The world is not started,
    // so the chooser alone acts on these entities.
    ChooserWorld() : chooser(world.contexts)
    {
        LogicConfigContext& logicConfig = *world.contexts.logicConfig;
        auto config = std::make_shared<Vorek::Configs::ScriptReactionConfig>();
        config->Name = "Lonely";
        config->ScriptName = "Main";
        LogicConfigEntity& reaction = logicConfig.CreateEntity();
        reaction.isLogicReaction(true);
        reaction.AddCommonId(77);
        reaction.AddRequestFactory(std::make_shared<ConfigurableReacitonActionsCommandFactory>(config));

        LogicConfigEntity& processData = logicConfig.CreateEntity();
        processData.AddUnsavableId(901);
        processData.isActionsExecutionProcessData(true);
        processData.AddTriggeredObjectId(501);
        processDataEntity = &processData;

        LogicConfigEntity& container = logicConfig.CreateEntity();
        container.AddUnsavableId(900);
        container.AddEventDataContainer(
            std::make_shared<Vorek::Platform::Core::OrderedMap<int, std::uint64_t>>());
        container.AddTriggeredObjectId(501);
        // The chooser gets from a request to its container, and from there to the process data it
        // has to fill in, so this id must match the entity above.
        container.AddActionsExecutionProcessDataId(901);

        GameEntity& starter = world.contexts.game->CreateEntity();
        starter.AddUnsavableId(700);
        GameEntity& subScript = world.contexts.game->CreateEntity();
        subScript.AddUnsavableId(701);
        subScript.AddLogicSubScriptMode(700);
        // No frame runs here to register the object, so it is made known to the executor by hand
        // before a command is pushed for it.
        world.executor->RegisterTriggeredObject(501);
    }

    // Makes a request in the state the evaluation leaves it in when the conditions held. Passing
    // another container id lets a test point it at a container that is missing or incomplete.
    LogicConfigEntity& Held(std::uint64_t reactionId, std::uint64_t graphUser, std::uint64_t containerId = 900)
    {
        LogicConfigEntity& request = world.contexts.logicConfig->CreateEntity();
        request.AddCheckReactionConditionRequest(reactionId);
        request.AddEventDataContainerId(containerId);
        request.AddGraphEntityId(graphUser);
        request.isCanCreateReactionLogicCommand(true);
        return request;
    }

    // Runs the chooser once outside a frame, so no later system executes the command or cleans up,
    // and the request and the command can be inspected afterwards.
    void Choose() { static_cast<Vorek::Platform::Ecs::IExecuteSystem&>(chooser).Execute(); }
    // Counts all logic commands in the context, so a command that was created but never queued is
    // noticed too.
    int Commands() { return world.contexts.logicConfig->GetGroup(LogicConfigMatcher::LogicCommand()).count(); }

    TestWorld world;
    LogicSystems::RandomExecuteReactionSystem chooser;
    LogicConfigEntity* processDataEntity = nullptr;
};

TEST(ReactionSelectionTest, AChosenRequestThatCannotActIsLoggedAndPushesNothing)
{
    struct Case {
        const char* name;
        std::uint64_t reaction;
        std::uint64_t graphUser;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"its graph user no longer exists", 77, 4242, "Wrong graph user id: 4242"},
        {"its reaction no longer exists", 78, 701, "Reaction is null for: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChooserWorld w;
        LogicConfigEntity& request = w.Held(c.reaction, c.graphUser);
        w.world.random.Ints({0});
        w.Choose();

        const std::vector<std::string> errors = w.world.Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(StartsWith(errors[0], c.error)) << errors[0];
        EXPECT_FALSE(request.isExecutedReaction());
        EXPECT_TRUE(w.world.executor->NewCommands(501, w.chooser.lane()).empty());
        EXPECT_EQ(w.Commands(), 0);
        // Nothing was recorded, so a failed choice leaves the process data without a graph user.
        EXPECT_FALSE(w.processDataEntity->hasGraphEntityId());
    }
}

TEST(ReactionSelectionTest, ARequestWhoseContainerOrObjectIsMissingTakesNoPartInTheChoice)
{
    ChooserWorld w;
    // No container has the id 999, so the lookup from the request finds nothing.
    LogicConfigEntity& orphan = w.Held(77, 701, 999);
    LogicConfigEntity& objectless = w.world.contexts.logicConfig->CreateEntity();
    // A container that can be found but names no triggered object. The error then describes the
    // container, whereas the one for the missing container describes the request.
    objectless.AddUnsavableId(950);
    w.Held(77, 701, 950);
    w.Choose();

    const std::vector<std::string> errors = w.world.Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Null event data container for: " + orphan.ToString());
    EXPECT_EQ(errors[1], "Triggered object id nod found for: " + objectless.ToString());
    // Both requests are dropped before the draw; a draw would have thrown here, as none is
    // scripted.
    EXPECT_EQ(w.world.random.draws(), 0);
    EXPECT_EQ(w.Commands(), 0);
}

TEST(ReactionSelectionTest, AChosenSubScriptRequestRecordsItsUserAndTheStarterOnTheProcessData)
{
    ChooserWorld w;
    LogicConfigEntity& request = w.Held(77, 701);
    w.world.random.Ints({0});
    w.Choose();

    EXPECT_TRUE(request.isExecutedReaction());
    // 701 offered the reaction and goes in as the graph user. It is a sub-script of 700, so 700 is
    // recorded as the user the actions work for.
    EXPECT_EQ(w.processDataEntity->graphEntityId().Value, 701u);
    EXPECT_EQ(w.processDataEntity->actionsGraphUserId().Value, 700u);
    const auto commands = w.world.executor->NewCommands(501, w.chooser.lane());
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0]->actionsExecutionProcessDataId().Value, 901u);
    EXPECT_EQ(commands[0]->bindToLogicScript().ScriptName, "Main");
}

// ---------------------------------------------------------------------------
// Command factories

TEST(ReactionSelectionTest, AFactoryWithoutProcessDataLogsAndMakesNoEntity)
{
    TestWorld world;
    auto config = std::make_shared<Vorek::Configs::ReactionConfig>();
    config->Name = "Lonely";
    ConfigurableReacitonActionsCommandFactory factory(config);
    const int before = world.contexts.logicConfig->count();

    EXPECT_EQ(factory.CreateCommand(world.contexts, 12345), nullptr);
    // The process data is looked up before an entity is made, so the failure leaves no half-filled
    // command in the context.
    EXPECT_EQ(world.contexts.logicConfig->count(), before);
    EXPECT_EQ(world.Errors(), std::vector<std::string>{"Can't find actionsExecutionProcessData"});
}

TEST(ReactionSelectionTest, AFactorysFailingActionNodeIsSkippedAndTheOthersStampTheCommand)
{
    struct Case {
        const char* name;
        // Returns the base type, so the same checks run on a reaction's factory and on the plain
        // one. They differ in the owner named in the error: the config's name or the fixed text
        // "actions group".
        std::function<std::unique_ptr<BaseReactionActionsCommandFactory>()> make;
        std::string owner;
    };
    const std::vector<Case> cases = {
        {"a reaction's factory",
         [] {
             auto config = std::make_shared<Vorek::Configs::ReactionConfig>();
             config->Name = "Lamp";
             return std::make_unique<ConfigurableReacitonActionsCommandFactory>(config);
         },
         "Lamp"},
        {"an actions group's factory", [] { return std::make_unique<BaseReactionActionsCommandFactory>(); },
         "actions group"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        ActionNodes nodes;
        auto factory = c.make();
        nodes.AddTo(*factory);
        // Not flagged as process data, only given an id and an object: CreateCommand finds it by
        // its id and copies the object onto the command.
        LogicConfigEntity& processData = world.contexts.logicConfig->CreateEntity();
        processData.AddUnsavableId(901);
        processData.AddTriggeredObjectId(501);

        LogicConfigEntity* command = factory->CreateCommand(world.contexts, 901);
        ASSERT_NE(command, nullptr);
        EXPECT_TRUE(command->isLogicCommand());
        EXPECT_EQ(command->triggeredObjectId().Value, 501u);
        EXPECT_EQ(command->actionsExecutionProcessDataId().Value, 901u);
        // The flags of the first and third node are both there, so the failure between them
        // neither undid the one nor prevented the other.
        EXPECT_TRUE(command->isClearHudAnimationAction());
        EXPECT_TRUE(command->isSpawnRandomTextGraffiti());
        EXPECT_EQ(world.Errors(),
                  (std::vector<std::string>{"broken action", "Error in reaction " + c.owner + " at node: broken-action"}));
    }
}

// ---------------------------------------------------------------------------
// Small parts

TEST(ReactionSelectionTest, PoolRequestHelpersReportWhatTheyCannotDo)
{
    TestWorld world;
    GameEntity& scriptless = world.contexts.game->CreateEntity();
    // An entity without a script mode gives INT_MIN and logs an error. Once it has one, the stored
    // priority comes back unchanged and nothing more is logged.
    EXPECT_EQ(LogicSystems::SelectReactionsFromPoolExtentions::GetGraphPriority(scriptless), INT_MIN);
    scriptless.AddLogicScriptMode("Obj", "obj-wait", -10);
    EXPECT_EQ(LogicSystems::SelectReactionsFromPoolExtentions::GetGraphPriority(scriptless), -10);

    LogicConfigEntity& idless = world.contexts.logicConfig->CreateEntity();
    EXPECT_EQ(LogicSystems::SelectReactionsFromPoolExtentions::AddSelectReactionsFromPool(
                  idless, *world.contexts.logicConfig, "obj-wait", 0, 501),
              nullptr);
    // The mark as a parent is set although the call fails for lack of an id, so it does not prove
    // that a pool request was made.
    EXPECT_TRUE(idless.isSelectReactionsFromPoolsParent());

    const std::vector<std::string> errors = world.Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(StartsWith(errors[0], "Can't find script mode: Entity_")) << errors[0];
    EXPECT_TRUE(StartsWith(errors[1], "Can't find id on eventDataContainer: Entity_")) << errors[1];
}

TEST(ReactionSelectionTest, SortingDataStartsAtTheLargestValuesAndReadsAsText)
{
    TestWorld world;
    LogicConfigEntity& request = world.contexts.logicConfig->CreateEntity();
    LogicSystems::ReactionSortingData data(request);
    EXPECT_EQ(data.ReactionRequest, &request);
    // 2147483647 is INT_MAX. Smaller values rank first, so a key that is never filled in puts its
    // request behind those with a real priority, as with the graph user that has no user priority.
    EXPECT_EQ(data.ToString(), "GraphUserPriority: 2147483647; GraphPriority: 2147483647; Reaction priority: 2147483647");
    data.GraphUserPriority = 5;
    data.GraphPriority = -10;
    data.ReactionPriority = 1;
    EXPECT_EQ(data.ToString(), "GraphUserPriority: 5; GraphPriority: -10; Reaction priority: 1");
}

} // namespace
