/*
 * Passes each pending command to the configuration asset its ConfigId names, which then defines
 * the next node. The system keeps no state between commands; the asset receives the contexts, the
 * command itself and this system's hash.
 */
#include "Systems/LogicSystems/ScriptLogic/DefineNextScriptableObjectLogicMoveSystem.h"

#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Contexts/Contexts.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Platform/Engine/Engine.h"

#include <string>

namespace Vorek::Systems::LogicSystems {

DefineNextScriptableObjectLogicMoveSystem::DefineNextScriptableObjectLogicMoveSystem(
    Contexts& contexts, std::shared_ptr<Configs::ReactionsLogicConfig> reactionsLogicConfig)
    : contexts_(contexts),
      reactionsLogicConfig_(std::move(reactionsLogicConfig)),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::DefineNextScriptableObjectLogicMove(), &LogicConfigMatcher::ExecuteReactionActions()})))
{
}

int DefineNextScriptableObjectLogicMoveSystem::hash() const
{
    // Derived from this instance's identity, so every command handled here goes out under the same
    // hash.
    return Logic::LogicCommandIterator::IdentityHashCode(this);
}

void DefineNextScriptableObjectLogicMoveSystem::Execute()
{
    for (LogicConfigEntity* command : commands_.GetEntities()) {
        const std::string& configId = command->defineNextScriptableObjectLogicMove().ConfigId;
        // A missing reactions config gives null just as an unknown id does, so both end in the
        // same logged error.
        const Configs::ScriptableObjectLogicConfig* config =
            reactionsLogicConfig_ ? reactionsLogicConfig_->GetScriptableObjectLogicConfig(configId) : nullptr;
        if (config == nullptr) {
            Platform::Engine::Debug::LogError(" null config for node: " + configId);
            // Skips just this command; the rest of the pass still runs.
            continue;
        }
        config->DefineNextNode(contexts_, *command, hash());
    }
}

} // namespace Vorek::Systems::LogicSystems
