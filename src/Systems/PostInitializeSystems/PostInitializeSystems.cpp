#include "Systems/PostInitializeSystems/PostInitializeSystems.h"

#include "Systems/CleanLoadedEntitiesSystem.h"

namespace Vorek::Systems::PostInitializeSystems {

PostInitializeSystems::PostInitializeSystems(Contexts& contexts) : Feature("PostInitializeSystems")
{
    Add<CleanLoadedEntitiesSystem>(contexts);
}

} // namespace Vorek::Systems::PostInitializeSystems
