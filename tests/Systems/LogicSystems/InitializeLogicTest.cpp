/*
 * Starts worlds from story folders and checks what the logic setup builds from their
 * configuration: entities for reactions, condition nodes, scripts and script nodes, pools that
 * index reactions by component, and the main and root containers. Entities refer to each other by
 * id or name, so the tests look them up through the context's groups and indices and compare them
 * with the loaded records. Two tests vary the starting state, with containers already present or
 * no root script. The last one runs the reaction setup alone on a config made in code.
 */
#include "support/TestWorld.h"
#include "support/SourcePaths.h"

#include "Configs/Logic/ReactionConfig.h"
#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/ConfigurableReacitonActionsCommandFactory.h"
#include "Logic/ReactionConditionsEditor/NodeInterfaces.h"
#include "Systems/LogicSystems/InitializeLogicReactionSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using Vorek::Testing::TestWorld;

namespace {

// Built from the folder of this source: from tests/Systems/LogicSystems two levels up, then into
// support/stories/startup. It does not depend on the folder the tests are started in as long as
// the compiler recorded a full path.
const std::filesystem::path StartupStory = std::filesystem::path(__FILE__).parent_path() / "../../support/stories/startup";

// Copies the pointers out of the group, so callers can index and count them freely.
std::vector<LogicConfigEntity*> Reactions(TestWorld& world)
{
    std::vector<LogicConfigEntity*> reactions;
    for (LogicConfigEntity* reaction : world.contexts.logicConfig->GetGroup(LogicConfigMatcher::LogicReaction()).GetEntities())
        reactions.push_back(reaction);
    return reactions;
}

// A reaction entity does not show its name directly; it is read from the record held by its
// factory. A factory of another kind fails the cast and is passed over. Returns null if no name
// matches.
LogicConfigEntity* ReactionNamed(TestWorld& world, const std::string& name)
{
    for (LogicConfigEntity* reaction : Reactions(world)) {
        auto* factory = dynamic_cast<ConfigurableReacitonActionsCommandFactory*>(reaction->requestFactory().Value.get());
        if (factory != nullptr && factory->reactionConfig().Name == name) return reaction;
    }
    return nullptr;
}

// The reactions a pool offers under a component index, by the names of their records.
std::set<std::string> Offered(TestWorld& world, const std::string& pool, int index)
{
    std::set<std::string> names;
    // Returns an empty set both for a pool that does not exist and for an index the pool lacks, so
    // an empty result alone does not prove that the pool is there.
    LogicConfigEntity* entity = ContextsExtensions::GetEntityWithReactionsByParamIndexPool(*world.contexts.logicConfig, pool);
    if (entity == nullptr) return names;
    const auto& byIndex = *entity->reactionsByParamIndex().Value;
    const auto found = byIndex.find(index);
    if (found == byIndex.end()) return names;
    // Each reaction found here must have a configurable factory, as the cast below is unchecked. A
    // set also hides a reaction listed twice; the pool test counts the raw list for that reason.
    for (LogicConfigEntity* reaction : *found->second)
        names.insert(static_cast<ConfigurableReacitonActionsCommandFactory&>(*reaction->requestFactory().Value)
                         .reactionConfig()
                         .Name);
    return names;
}

TEST(InitializeLogicTest, EveryReactionBecomesAnEntityWithItsFactoryAndOnlyScriptReactionsAreBound)
{
    TestWorld world(StartupStory);
    world.Start();
    ASSERT_EQ(Reactions(world).size(), 2u);

    LogicConfigEntity* tap = ReactionNamed(world, "TapTwice");
    LogicConfigEntity* rub = ReactionNamed(world, "RubInRoot");
    ASSERT_NE(tap, nullptr);
    ASSERT_NE(rub, nullptr);
    EXPECT_NE(tap->commonId().Value, rub->commonId().Value);
    // TapTwice belongs to no script, so it gets neither a type nor a binding; RubInRoot has both.
    EXPECT_FALSE(tap->hasLogicReactionType());
    EXPECT_FALSE(tap->hasBindToLogicScript());
    ASSERT_TRUE(rub->hasLogicReactionType());
    EXPECT_EQ(rub->logicReactionType().Value, LogicReactionType::Main);
    ASSERT_TRUE(rub->hasBindToLogicScript());
    EXPECT_EQ(rub->bindToLogicScript().ScriptName, "Root");
    // Compares the whole list: one index, without repeats.
    EXPECT_EQ(*rub->allParamsIndices().Value, (std::vector<int>{GameComponentsLookup::RubEvent}));
}

TEST(InitializeLogicTest, PoolsOfferEachReactionUnderEachOfItsIndicesOnce)
{
    TestWorld world(StartupStory);
    world.Start();
    using Names = std::set<std::string>;
    // One reaction can be offered by several pools: TapTwice is in both, RubInRoot in "wait" only.
    EXPECT_EQ(Offered(world, "wait", GameComponentsLookup::Tapped), (Names{"TapTwice"}));
    EXPECT_EQ(Offered(world, "wait", GameComponentsLookup::RubEvent), (Names{"RubInRoot"}));
    EXPECT_EQ(Offered(world, "CommonPool", GameComponentsLookup::Tapped), (Names{"TapTwice"}));
    EXPECT_TRUE(Offered(world, "CommonPool", GameComponentsLookup::RubEvent).empty());

    LogicConfigEntity* pool = ContextsExtensions::GetEntityWithReactionsByParamIndexPool(*world.contexts.logicConfig, "wait");
    ASSERT_NE(pool, nullptr);
    // Offered returns a set, which would swallow a duplicate; the size of the underlying list
    // shows that the reaction was entered once.
    EXPECT_EQ(pool->reactionsByParamIndex().Value->at(GameComponentsLookup::Tapped)->size(), 1u);
}

TEST(InitializeLogicTest, ConditionNodesAreBoundToTheirReactionWithTheirLevels)
{
    TestWorld world(StartupStory);
    world.Start();
    const Vorek::Configs::ReactionConfig& record = *world.configs.ReactionsLogicConfig->Reactions.at("TapTwice");
    LogicConfigEntity* tap = ReactionNamed(world, "TapTwice");
    ASSERT_NE(tap, nullptr);

    // A multiset, because nodes on the same level have to be counted separately: level 2 occurs
    // twice.
    std::multiset<int> levels;
    for (LogicConfigEntity* node : world.contexts.logicConfig->GetGroup(LogicConfigMatcher::LogicReactionNode()).GetEntities())
        if (node->bindToReaction().Value == tap->commonId().Value) levels.insert(node->hierarchyLevel().Value);
    std::multiset<int> expected;
    for (const auto& [uid, level] : record.nodeHierarchiLevels) expected.insert(level);
    // The record shows that the levels were carried over, the literal list that they are the right
    // ones. Were both sides empty, the first check alone would still pass.
    EXPECT_EQ(levels, expected);
    EXPECT_EQ(levels, (std::multiset<int>{0, 1, 2, 2}));
}

TEST(InitializeLogicTest, ScriptsAndTheirNodesBecomeEntities)
{
    TestWorld world(StartupStory);
    world.Start();
    LogicConfigEntity* script = ContextsExtensions::GetEntityWithLogicScript(*world.contexts.logicConfig, "Root");
    ASSERT_NE(script, nullptr);
    // The script entity keeps only the id of its start node; the nodes are entities of their own,
    // bound back by the script's name.
    EXPECT_EQ(script->startLogicScriptNodeId().Value, world.configs.ReactionsLogicConfig->LogicScripts.at("Root").StartNode);

    std::set<std::string> nodes;
    for (LogicConfigEntity* node : world.contexts.logicConfig->GetGroup(LogicConfigMatcher::LogicScriptNode()).GetEntities()) {
        EXPECT_EQ(node->bindToLogicScript().ScriptName, "Root");
        nodes.insert(node->logicScriptNode().ID);
    }
    // Ids are gathered in a set, so two entities for the same node would leave the count short if
    // another were missing.
    EXPECT_EQ(nodes.size(), world.configs.ReactionsLogicConfig->LogicScripts.at("Root").ScriptNodes.size());
}

TEST(InitializeLogicTest, AFirstStartMakesBothContainersWithTheRootAtItsStartNode)
{
    TestWorld world(StartupStory);
    world.Start();
    GameContext& game = *world.contexts.game;
    GameEntity* main = game.logicMainScriptContainerEntity();
    GameEntity* root = game.logicRootGraphContainerEntity();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(main->hasUnsavableId());
    EXPECT_TRUE(main->isSavableEntity());
    // Only the root container is placed in a script; the main one starts without a script mode.
    EXPECT_FALSE(main->hasLogicScriptMode());
    EXPECT_TRUE(root->isSavableEntity());
    // Both ids are given out at start and must differ, or a lookup by id could confuse the
    // containers.
    EXPECT_NE(root->unsavableId().Value, main->unsavableId().Value);
    ASSERT_TRUE(root->hasLogicScriptMode());
    EXPECT_EQ(root->logicScriptMode().ScriptId, "Root");
    EXPECT_EQ(root->logicScriptMode().ScriptNodeId, world.configs.ReactionsLogicConfig->LogicScripts.at("Root").StartNode);
    EXPECT_EQ(root->logicScriptMode().Prioriy, 0);
    ASSERT_TRUE(root->hasGraphUserPriority());
    // Set only when the root container is newly made; a restored one does not receive it.
    EXPECT_EQ(root->graphUserPriority().Priority, 10);
    EXPECT_EQ(world.Errors(), std::vector<std::string>{});
}

TEST(InitializeLogicTest, AStartAfterALoadKeepsTheRestoredContainers)
{
    TestWorld world(StartupStory);
    GameContext& game = *world.contexts.game;
    // Setting the flag creates the context's single entity of that kind. This has to happen before
    // Start, so that the setup finds the containers in place.
    game.isLogicMainScriptContainer(true);
    game.logicMainScriptContainerEntity()->AddUnsavableId(5);
    game.isLogicRootGraphContainer(true);
    game.logicRootGraphContainerEntity()->AddUnsavableId(6);
    game.logicRootGraphContainerEntity()->AddLogicScriptMode("Root", "wait", 0);

    world.Start();
    EXPECT_EQ(game.GetGroup(GameMatcher::LogicMainScriptContainer()).count(), 1);
    EXPECT_EQ(game.GetGroup(GameMatcher::LogicRootGraphContainer()).count(), 1);
    // Kept ids and node show that the setup neither replaced the containers nor placed the root
    // anew.
    EXPECT_EQ(game.logicMainScriptContainerEntity()->unsavableId().Value, 5u);
    EXPECT_EQ(game.logicRootGraphContainerEntity()->logicScriptMode().ScriptNodeId, "wait");
    // The priority belongs to the first setup of the root, which is skipped for an existing
    // container.
    EXPECT_FALSE(game.logicRootGraphContainerEntity()->hasGraphUserPriority());
}

TEST(InitializeLogicTest, WithoutARootScriptBothContainersAreMadeAndTheFaultIsLogged)
{
    TestWorld world;
    world.Start();
    GameContext& game = *world.contexts.game;
    ASSERT_NE(game.logicMainScriptContainerEntity(), nullptr);
    ASSERT_NE(game.logicRootGraphContainerEntity(), nullptr);
    // The container exists but is placed in no script, so code that reads its script mode has to
    // check for it first.
    EXPECT_FALSE(game.logicRootGraphContainerEntity()->hasLogicScriptMode());
    // Comparing the whole list also rules out further errors that might follow from the first.
    EXPECT_EQ(world.Errors(), (std::vector<std::string>{"Cant find script with name: "}));
}

TEST(InitializeLogicTest, TheSampleStoryIsBuiltAtStart)
{
    TestWorld world(VorekTest::SampleContentDir());
    world.Start();
    EXPECT_EQ(Offered(world, "root-start", GameComponentsLookup::Tapped), (std::set<std::string>{"TapOnVorek"}));
    EXPECT_NE(ContextsExtensions::GetEntityWithLogicScript(*world.contexts.logicConfig, "MainRoot"), nullptr);
    EXPECT_NE(ContextsExtensions::GetEntityWithLogicScript(*world.contexts.logicConfig, "MainStory"), nullptr);
    // The root script is MainRoot here and Root in the startup story, so its name comes from the
    // content and is not fixed in the setup.
    EXPECT_EQ(world.contexts.game->logicRootGraphContainerEntity()->logicScriptMode().ScriptId, "MainRoot");
    EXPECT_TRUE(world.Errors().empty());
}

// Action nodes made in code: one that stamps the entity it is given, one that fails.
class StampingAction final : public Vorek::Platform::Graph::Node, public Vorek::ReactionConditionsEditor::IActionLogicNode {
public:
    // The level serves as a visible trace that the node was run on the reaction's entity.
    void InitializeAction(LogicConfigEntity& entity) const override { entity.ReplaceHierarchyLevel(7); }

protected:
    void RegisterPorts() override {}
};

class FailingAction final : public Vorek::Platform::Graph::Node, public Vorek::ReactionConditionsEditor::IActionLogicNode {
public:
    // Throws a standard exception whose text can be found again in the log.
    void InitializeAction(LogicConfigEntity&) const override { throw std::runtime_error("stamp failed"); }

protected:
    void RegisterPorts() override {}
};

TEST(InitializeLogicTest, AFailingActionNodeIsLoggedAndStillGivesItsComponentsToCommands)
{
    TestWorld world;
    // The config below takes the addresses of both nodes and does not own them, so they are
    // declared first and outlive it.
    StampingAction stamping;
    FailingAction failing;
    auto config = std::make_shared<Vorek::Configs::ReactionsLogicConfig>();
    config->logicNodes.insert_or_assign("stamp", &stamping);
    config->logicNodes.insert_or_assign("fail", &failing);
    auto record = std::make_shared<Vorek::Configs::ReactionConfig>();
    record->Name = "Broken";
    // The failing node comes first on purpose: the stamp can only appear if the setup carries on
    // after the exception.
    record->actionNodes = {"fail", "stamp"};
    config->Reactions.insert_or_assign("Broken", record);

    Vorek::Systems::LogicSystems::InitializeLogicReactionSystem system(*world.contexts.logicConfig,
                                                                       *world.contexts.services, config);
    // Called directly, without starting the world, so the reaction made here is the only one and
    // no other setup adds errors.
    system.Initialize();
    ASSERT_EQ(Reactions(world).size(), 1u);
    LogicConfigEntity& reaction = *Reactions(world).front();
    EXPECT_EQ(reaction.hierarchyLevel().Value, 7);
    const auto& factory = static_cast<ConfigurableReacitonActionsCommandFactory&>(*reaction.requestFactory().Value);
    using Nodes = std::vector<const Vorek::ReactionConditionsEditor::IActionLogicNode*>;
    // A node that failed during setup is still handed to the factory, in the order of the record.
    EXPECT_EQ(factory.actionInitializers(), (Nodes{&failing, &stamping}));
    // Two entries for one failure: the text of the exception, then the reaction and node it came
    // from.
    EXPECT_EQ(world.Errors(), (std::vector<std::string>{"stamp failed", "Error in reaction Broken at node: fail"}));
}

} // namespace
