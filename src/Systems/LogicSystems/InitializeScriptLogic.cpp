/*
 * Sets up the game context's script containers in two steps: it first makes and marks both
 * container entities, then finds the script named by the config's root graph and places the root
 * container at that script's start node. The main-script container doubles as the sign that there
 * is nothing to do, so it alone is tested. The script is searched among the entities of the
 * logicConfig context, so these must exist before Initialize runs.
 */
#include "Systems/LogicSystems/InitializeScriptLogic.h"

#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/ScriptGraphPriority.h"
#include "Platform/Engine/Engine.h"
#include "Services/Idenifier/IIdentifierService.h"

#include <stdexcept>

namespace Vorek::Systems::LogicSystems {

using EcsExtentions::ServicesExtentions;

InitializeScriptLogic::InitializeScriptLogic(Contexts& contexts,
                                             std::shared_ptr<Configs::ReactionsLogicConfig> reactionsLogicConfig)
    : contexts_(contexts), reactionsLogicConfig_(std::move(reactionsLogicConfig))
{
}

void InitializeScriptLogic::Initialize()
{
    GameContext& game = *contexts_.game;
    if (game.isLogicMainScriptContainer()) return;

    // Setting the flag makes the unique entity that the next line dereferences, so the two must
    // stay in this order; the root container below follows the same pattern.
    game.isLogicMainScriptContainer(true);
    GameEntity& main = *game.logicMainScriptContainerEntity();
    main.AddUnsavableId(ServicesExtentions::NextUnsavableId(*contexts_.services));
    main.isSavableEntity(true);

    game.isLogicRootGraphContainer(true);
    GameEntity& root = *game.logicRootGraphContainerEntity();
    root.AddUnsavableId(ServicesExtentions::NextUnsavableId(*contexts_.services));
    root.isSavableEntity(true);

    const std::string rootName =
        reactionsLogicConfig_ && reactionsLogicConfig_->RootGraph ? reactionsLogicConfig_->RootGraph->name() : "";
    LogicConfigEntity* script = ContextsExtensions::GetEntityWithLogicScript(*contexts_.logicConfig, rootName);
    if (script == nullptr) {
        Platform::Engine::Debug::LogError("Cant find script with name: " + rootName);
        return;
    }
    using Priorities = Constants::LogicReactionsPriority;
    root.AddLogicScriptMode(rootName, script->startLogicScriptNodeId().Value,
                            Priorities::GetScriptGraphPriority(ScriptGraphPriority::Default));
    root.AddGraphUserPriority(Priorities::GetScriptGraphUserPriority(ScriptGraphUserType::Root));
}

} // namespace Vorek::Systems::LogicSystems
