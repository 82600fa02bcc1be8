/*
 * Finds the pool entity for an id or builds one on the spot, so callers get a usable reference
 * either way.
 */
#include "Logic/LogicConfigExtentions.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"

#include <memory>

namespace Vorek::Logic {

LogicConfigEntity& LogicConfigExtentions::GetReactionsByParamIndexPool(LogicConfigContext& context,
                                                                        const std::string& poolId)
{
    if (LogicConfigEntity* pool = ContextsExtensions::GetEntityWithReactionsByParamIndexPool(context, poolId))
        return *pool;
    LogicConfigEntity& pool = context.CreateEntity();
    // The lookup above matches on this id; without it the next call would miss this entity and
    // create a second pool.
    pool.AddReactionsByParamIndexPool(poolId);
    using Reactions = Platform::Core::OrderedSet<LogicConfigEntity*>;
    pool.AddReactionsByParamIndex(std::make_shared<Platform::Core::OrderedMap<int, std::shared_ptr<Reactions>>>());
    return pool;
}

} // namespace Vorek::Logic
