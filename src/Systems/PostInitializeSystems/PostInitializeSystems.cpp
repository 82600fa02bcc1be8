/*
 * Registers the two closing initializers of the start-up.
 */
#include "Systems/PostInitializeSystems/PostInitializeSystems.h"

#include "Systems/CleanLoadedEntitiesSystem.h"
#include "Systems/PostInitializeSystems/InitializeStartGameEvent.h"

namespace Vorek::Systems::PostInitializeSystems {

PostInitializeSystems::PostInitializeSystems(Contexts& contexts) : Feature("PostInitializeSystems")
{
    // Entries run in the order they are added, so a new initializer that reads LoadedEntity
    // belongs above CleanLoadedEntitiesSystem.
    Add<InitializeStartGameEvent>(contexts);
    Add<CleanLoadedEntitiesSystem>(contexts);
}

} // namespace Vorek::Systems::PostInitializeSystems
