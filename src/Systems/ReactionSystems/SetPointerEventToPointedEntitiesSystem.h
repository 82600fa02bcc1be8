#pragma once

#include "Game/GameEntity.h"
#include "Input/InputEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class GameContext;
class InputContext;
class ServicesContext;

namespace Vorek::Systems::ReactionSystems {

// Ties the frame's touches to the game entities under the fingers. Execute: every
// touch on a live entity is stored under a fresh EachFrame identifier (it loses
// Touch and gets StorageTouch), and the entity gets that identifier as its pointer
// id of the touch's phase; a replaced id destroys the stored touch it named, and a
// move id and a hold id drive each other out. While the camera zoom is active a
// touch on an object clears every pointer id instead and nothing is stored.
// Cleanup: every finger lifted or cancelled in the frame, whether or not its touch
// made an input entity, loses its pointer ids on every entity, and all its stored
// touches are destroyed.
class SetPointerEventToPointedEntitiesSystem final : public Platform::Ecs::IExecuteSystem,
                                                     public Platform::Ecs::ICleanupSystem {
public:
    SetPointerEventToPointedEntitiesSystem(GameContext& gameContext, InputContext& inputContext,
                                           ServicesContext& servicesContext);

    void Execute() override;
    void Cleanup() override;

private:
    void Store(InputEntity& touch, GameEntity& entity);
    void DestroyStored(std::uint64_t id, const InputEntity& keep);

    InputContext& inputContext_;
    ServicesContext& servicesContext_;
    Platform::Ecs::Group<InputEntity>& frameTouches_;
    Platform::Ecs::Group<InputEntity>& endingTouches_;
    Platform::Ecs::Group<InputEntity>& storedTouches_;
    Platform::Ecs::Group<InputEntity>& zoom_;
    Platform::Ecs::Group<GameEntity>& pointed_;
    std::vector<int> endedFingers_;
};

} // namespace Vorek::Systems::ReactionSystems
