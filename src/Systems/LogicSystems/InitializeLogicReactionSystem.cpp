/*
 * Turns the reactions config into logicConfig entities once, at start: first an entity for each
 * reaction, then one for each script. A reaction is given its own components, entered in its
 * pools, and then has its condition, action and initializable nodes set up in that order. Nodes
 * are named by uid and resolved through the config. One that can't be resolved is logged and
 * skipped, so a single bad node doesn't stop the rest from loading.
 */
#include "Systems/LogicSystems/InitializeLogicReactionSystem.h"

#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Contexts/Contexts.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Logic/ConfigurableReacitonActionsCommandFactory.h"
#include "Logic/LogicConfigExtentions.h"
#include "Logic/ReactionConditionsEditor/ConditionNodeInitializers.h"
#include "Logic/ReactionConditionsEditor/NodeConnectionsMap.h"
#include "Logic/ReactionConditionsEditor/NodeInterfaces.h"
#include "Platform/Engine/Engine.h"
#include "Services/Idenifier/IIdentifierService.h"

#include <exception>
#include <stdexcept>

namespace Vorek::Systems::LogicSystems {

namespace {

using Platform::Engine::Debug;
namespace Editor = ReactionConditionsEditor;

using EcsExtentions::ServicesExtentions;

void LogNodeError(const std::string& reactionName, const std::string& uid)
{
    Debug::LogError("Error in reaction " + reactionName + " at node: " + uid);
}

} // namespace

InitializeLogicReactionSystem::InitializeLogicReactionSystem(
    LogicConfigContext& logicConfigContext, ServicesContext& servicesContext,
    std::shared_ptr<Configs::ReactionsLogicConfig> reactionsLogicConfig)
    : logicConfigContext_(logicConfigContext), servicesContext_(servicesContext),
      reactionsLogicConfig_(std::move(reactionsLogicConfig))
{
}

// Without a config nothing is created, and the system stays in the list as a no-op.
void InitializeLogicReactionSystem::Initialize()
{
    if (!reactionsLogicConfig_) return;
    InitializeReactions();
    InitializeScripts();
}

void InitializeLogicReactionSystem::InitializeReactions()
{
    const Configs::ReactionsLogicConfig& config = *reactionsLogicConfig_;
    for (const auto& [reactionName, record] : config.Reactions) {
        LogicConfigEntity& reaction = logicConfigContext_.CreateEntity();
        reaction.isLogicReaction(true);
        reaction.AddCommonId(ServicesExtentions::NextCommonId(servicesContext_));
        // The entity gets its own copy of the indices; changing it leaves the record alone.
        reaction.AddAllParamsIndices(std::make_shared<std::vector<int>>(record->ComponentIndices));
        // The entity and this loop share one factory, so the action initializers added further
        // down reach the entity's factory too.
        auto factory = std::make_shared<ConfigurableReacitonActionsCommandFactory>(record);
        reaction.AddRequestFactory(factory);
        record->AddReactionComponents(reaction);

        for (const std::string& poolName : record->ReactionPools) {
            LogicConfigEntity& pool = Logic::LogicConfigExtentions::GetReactionsByParamIndexPool(logicConfigContext_, poolName);
            auto& reactionsByIndex = *pool.reactionsByParamIndex().Value;
            // Enters the reaction under each of its indices in each of its pools: indices 3 and 7
            // with two pools make four entries.
            for (const int index : *reaction.allParamsIndices().Value) {
                auto& reactions = reactionsByIndex[index];
                // `reactions` refers to the slot in the pool, so the set made for the first
                // reaction under an index is stored there and found by the next one.
                if (!reactions) reactions = std::make_shared<Platform::Core::OrderedSet<LogicConfigEntity*>>();
                // The set holds plain pointers; the entities remain owned by the context.
                reactions->insert(&reaction);
            }
        }

        // One map per reaction, handed to each of its condition nodes in turn, so connections
        // don't carry over to the next reaction.
        Editor::NodeConnectionsMap connections;
        for (const std::string& uid : record->conditionNodes) {
            const auto* node = config.GetNode<Editor::IConditionLogicNode>(uid);
            const auto level = record->nodeHierarchiLevels.find(uid);
            // Both lookups must succeed before anything is initialized. A node that exists but has
            // no hierarchy level is skipped too, and no node entity is left without its level.
            if (node == nullptr || level == record->nodeHierarchiLevels.end()) {
                LogNodeError(reactionName, uid);
                continue;
            }
            const auto initializer = node->InitializeLogic();
            LogicConfigEntity& nodeEntity =
                initializer->Initialize(logicConfigContext_, servicesContext_, reaction, connections);
            nodeEntity.AddHierarchyLevel(level->second);
        }

        for (const std::string& uid : record->actionNodes) {
            const auto* node = config.GetNode<Editor::IActionLogicNode>(uid);
            if (node == nullptr) {
                LogNodeError(reactionName, uid);
                continue;
            }
            // A throwing action node costs only itself: the message and the node's uid are logged
            // and the loop goes on.
            try {
                node->InitializeAction(reaction);
            } catch (const std::exception& failure) {
                Debug::LogError(failure.what());
                LogNodeError(reactionName, uid);
            }
            // Reached after a caught failure as well; only a node that wasn't found stays out of
            // the factory.
            factory->AddActionInitializer(*node);
        }

        for (const std::string& uid : record->initializableNodes) {
            // Works on the config's node itself and passes no reaction, so a uid listed by two
            // reactions is initialized twice.
            if (auto* node = config.GetNode<Editor::IInitializableNode>(uid)) node->Initialize();
            else LogNodeError(reactionName, uid);
        }
    }
}

void InitializeLogicReactionSystem::InitializeScripts()
{
    const Configs::ReactionsLogicConfig& config = *reactionsLogicConfig_;
    for (const auto& [name, script] : config.LogicScripts) {
        LogicConfigEntity& scriptEntity = logicConfigContext_.CreateEntity();
        // Name and start node are set before the loop, so each script node is handed an entity
        // that already has them. A script without nodes still gets its entity.
        scriptEntity.AddLogicScript(script.Name);
        scriptEntity.AddStartLogicScriptNodeId(script.StartNode);
        for (const std::string& uid : script.ScriptNodes) {
            const auto* node = config.GetNode<Editor::IScriptNode>(uid);
            if (node == nullptr) {
                Debug::LogError("Error in script " + script.Name + " at node: " + uid);
                continue;
            }
            node->InitializeNode(scriptEntity, logicConfigContext_, servicesContext_);
        }
    }
}

} // namespace Vorek::Systems::LogicSystems
