/*
 * Clears the LoadedEntity flag once, at initialization, on the entities the save service finds for
 * that component.
 */
#include "Systems/CleanLoadedEntitiesSystem.h"

#include "Components/Interfaces/ILoadedEntityEntity.h"
#include "Contexts/Contexts.h"
#include "Services/SaveLoadService/SaveLoadService.h"

void CleanLoadedEntitiesSystem::Initialize()
{
    using Vorek::Services::SaveLoadService::SaveLoadService;
    for (auto* entity : SaveLoadService::GetEntitiesForComponent<LoadedEntityComponent>(contexts_)) {
        // The flag is reached through its interface; an entity without that interface gives null
        // and is skipped.
        auto* loaded = dynamic_cast<ILoadedEntityEntity*>(entity);
        if (loaded != nullptr && loaded->isLoadedEntity()) loaded->isLoadedEntity(false);
    }
}
