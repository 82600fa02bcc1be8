#pragma once

#include "Input/InputEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Physics/Physics.h"
#include "Services/LayersHash.h"

class GameContext;
class InputContext;
class ServicesContext;

namespace Vorek::Systems::InputSystems {

// An inscription mesh shows the picture of the inscription camera: a frame touch on
// one is cast again, from the point of the inscription world that the touched
// texture coordinate shows, into the inscription layer. What that ray hits becomes
// the touch's object; a ray that finds nothing touchable leaves the touch without one.
class IgnoreInvalidGraffitiTouchObjectSystem final : public Platform::Ecs::IExecuteSystem {
public:
    // Length of the ray cast into the inscription world.
    static constexpr float RayLength = 1000.0f;

    IgnoreInvalidGraffitiTouchObjectSystem(InputContext& inputContext, ServicesContext& servicesContext,
                                           GameContext& gameContext);

    void Execute() override;

private:
    void Recast(InputEntity& touch);

    ServicesContext& services_;
    GameContext& game_;
    Platform::Ecs::Group<InputEntity>& touches_;
    Services::LayersHash layers_;
    Platform::Physics::RaycastHit meshHit_;
    Platform::Physics::RaycastHit worldHit_;
};

} // namespace Vorek::Systems::InputSystems
