/*
 * Flags entities for destruction by tag. The holder keeps its Tag here, whereas the HUD clear
 * removes it at once.
 */
#include "Systems/LogicSystems/Actions/DestroyEntitiesWithTagActionSystem.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"

namespace Vorek::Systems::LogicSystems {

DestroyEntitiesWithTagActionSystem::DestroyEntitiesWithTagActionSystem(Contexts& contexts)
    : contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::ExecuteReactionActions(), &LogicConfigMatcher::DestroyEntitiesWithTagAction()})))
{
}

void DestroyEntitiesWithTagActionSystem::Execute()
{
    for (LogicConfigEntity* command : commands_.GetEntities()) {
        const auto& tags = command->destroyEntitiesWithTagAction().Tags;
        // A command without a tag list is passed over; the list stays with the component, as it is
        // not taken from a pool here.
        if (!tags) continue;
        for (const std::string& tag : *tags)
            if (GameEntity* holder = ContextsExtensions::GetEntityWithTag(*contexts_.game, tag))
                holder->isDestructed(true);
    }
}

} // namespace Vorek::Systems::LogicSystems
