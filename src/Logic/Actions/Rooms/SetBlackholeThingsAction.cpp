/*
 * Brings the single spawner entity into line with the settings: it is destroyed when there is
 * nothing to spawn, otherwise created or reused and its map refilled. Reuse keeps the same map
 * object, so anything sharing that pointer sees the new contents.
 */
#include "Logic/Actions/Rooms/SetBlackholeThingsAction.h"

#include "Calculations/CalculationsContext.h"
#include "Calculations/CalculationsEntity.h"
#include "Contexts/Contexts.h"

void SetBlackholeThingsAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    CalculationsContext& calculations = *contexts.calculations;
    CalculationsEntity* spawner = calculations.blackholeThingsSpawnerEntity();
    if (!settings || settings->Spawners.size() == 0) {
        if (spawner != nullptr) spawner->Destroy();
        return;
    }
    if (spawner == nullptr) {
        spawner = &calculations.CreateEntity();
        spawner->AddBlackholeThingsSpawner(
            std::make_shared<Vorek::Platform::Core::OrderedMap<::BlackholeThingType, ::ThingLayerSpawnInfo>>());
    }
    // Set on each run with spawners, so a reused entity gets the flag too.
    spawner->isSavableEntity(true);
    auto& spawners = spawner->blackholeThingsSpawner().Spawners;
    // Covers a reused spawner whose map pointer is null; spawners is a reference, so the new map
    // lands in the component itself.
    if (!spawners) spawners = std::make_shared<Vorek::Platform::Core::OrderedMap<::BlackholeThingType, ::ThingLayerSpawnInfo>>();
    spawners->clear();
    for (const auto& [kind, layer] : settings->Spawners) spawners->insert_or_assign(kind, layer.GetInfo());
}
