/*
 * Resolves a condition request to its triggered object by following the container id on the
 * request to the container entity and reading the object id there.
 */
#include "Systems/LogicSystems/ReactionsPool/ReactionSystemsHelper.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Systems::LogicSystems {

bool ReactionSystemsHelper::GetTriggeredObjectId(LogicConfigEntity& request, LogicConfigContext& logicConfig,
                                                 std::uint64_t& triggeredObjectId)
{
    // Cleared before the first test, so both failure paths leave the caller with 0 instead of the
    // value it passed in.
    triggeredObjectId = 0;
    LogicConfigEntity* container =
        request.hasEventDataContainerId()
            ? ContextsExtensions::GetEntityWithUnsavableId(logicConfig, request.eventDataContainerId().Value)
            : nullptr;
    // Covers two cases: a request without a container id and an id that finds no entity.
    if (container == nullptr) {
        Platform::Engine::Debug::LogError("Null event data container for: " + request.ToString());
        return false;
    }
    if (!container->hasTriggeredObjectId()) {
        Platform::Engine::Debug::LogError("Triggered object id nod found for: " + container->ToString());
        return false;
    }
    triggeredObjectId = container->triggeredObjectId().Value;
    return true;
}

} // namespace Vorek::Systems::LogicSystems
