#pragma once

#include "Input/InputEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Input/RaycastResult.h"

#include <vector>

class InputContext;
class ServicesContext;

namespace Vorek::Systems::InputSystems {

// Re-chooses the touched object of each frame touch among every hit under its
// finger: a touchable UI element before any game object (the one drawn in front
// among them), else the game object drawn on top (highest OrderInLayer). Ties keep
// the earlier hit; without a qualifying hit the object found first stays.
class SetMaximumOrderInLayerInputEventObjectSystem final : public Platform::Ecs::IExecuteSystem {
public:
    SetMaximumOrderInLayerInputEventObjectSystem(InputContext& inputContext, ServicesContext& servicesContext);

    void Execute() override;

private:
    void Choose(InputEntity& touch);

    ServicesContext& services_;
    Platform::Ecs::Group<InputEntity>& touches_;
    std::vector<Platform::Input::RaycastResult> results_;
};

} // namespace Vorek::Systems::InputSystems
