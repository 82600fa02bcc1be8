#pragma once

#include "Platform/Ecs/Systems.h"
#include "Platform/Input/Input.h"

class InputContext;
class InputEntity;
class ServicesContext;

namespace Vorek::Systems::InputSystems {

// Makes one input entity per platform touch of the frame, in the platform's order,
// with the touchable part under the finger as its EventObject. A finger on an entity
// flagged IgnoredByInputSystem makes no entity in that frame.
class TouchesEmmitSystem final : public Platform::Ecs::IExecuteSystem {
public:
    TouchesEmmitSystem(InputContext& inputContext, ServicesContext& servicesContext);

    void Execute() override;

    // The entity of one platform touch; null when the touch lies on an ignored entity.
    InputEntity* CreateTouch(const Platform::Input::Touch& touch);

private:
    InputContext& input_;
    ServicesContext& services_;
};

} // namespace Vorek::Systems::InputSystems
