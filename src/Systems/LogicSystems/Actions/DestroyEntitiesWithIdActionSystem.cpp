/*
 * Flags game entities for destruction by id and gives each command's id set back to its pool,
 * which makes a command's set good for one pass only.
 */
#include "Systems/LogicSystems/Actions/DestroyEntitiesWithIdActionSystem.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/ReactionsLogicExtentions.h"

namespace Vorek::Systems::LogicSystems {

DestroyEntitiesWithIdActionSystem::DestroyEntitiesWithIdActionSystem(Contexts& contexts)
    : contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::ExecuteReactionActions(), &LogicConfigMatcher::DestroyEntitiesWithIdAction()})))
{
}

void DestroyEntitiesWithIdActionSystem::Execute()
{
    for (LogicConfigEntity* command : commands_.GetEntities()) {
        // Taken by reference, not copied, so that Despawn below empties the component's own
        // pointer. With ids 4 and 9 and no entity for 4, only the entity of 9 is flagged.
        auto& ids = command->destroyEntitiesWithIdAction().Ids;
        if (ids)
            for (const std::uint64_t id : *ids)
                if (GameEntity* entity = ContextsExtensions::GetEntityWithUnsavableId(*contexts_.game, id))
                    entity->isDestructed(true);
        // Leaves the component's reference empty.
        Logic::ReactionsLogicExtentions::EntityIdSetPool().Despawn(ids);
    }
}

} // namespace Vorek::Systems::LogicSystems
