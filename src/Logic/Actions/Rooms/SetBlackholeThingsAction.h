#pragma once

// Switches the black-hole things on or off. With spawn settings: takes the unique
// BlackholeThingsSpawner of the calculations context (made with an empty map when
// there is none, flagged SavableEntity so the spawner and its timers live on across a
// restart), clears its Spawners in place and fills it with GetInfo of each kind's
// settings, in their order (the component is changed in place, not replaced). With no
// settings, or settings without spawners, destroys the spawner entity, which stops
// spawning. One object serves every command of its node.

#include "Configs/Rooms/BlackholeThingsSpawnerSettings.h"
#include "Logic/ILogicCommand.h"

#include <memory>

class Contexts;

class SetBlackholeThingsAction final : public ILogicCommand {
public:
    explicit SetBlackholeThingsAction(std::shared_ptr<const Vorek::Configs::BlackholeThingsSpawnerSettings> settings)
        : settings(std::move(settings))
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    const std::shared_ptr<const Vorek::Configs::BlackholeThingsSpawnerSettings> settings;
};
