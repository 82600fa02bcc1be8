#pragma once

// The play schedule of the reveal overlay of hidden inscriptions, in the rooms
// feature.
//
// SetGraffitiHiddenEffectSystem, whenever HiddenGraffiti is set or cleared on an
// inscription (Graffiti): a hidden one without HiddenGraffitiEffect gets
// (HiddenGraffitiEffectTimeRange's two bounds, 0, not active); one no longer hidden
// loses it.
//
// PlayGraffitiHiddenEffectSystem, every frame, for every HiddenGraffitiEffect that is
// not IsActive: at a CurrentTime of 0 or less it becomes active with a wait drawn
// from its bounds; otherwise CurrentTime goes down by the frame time. Nothing clears
// IsActive again, so a schedule falls due once (in the frame the inscription is
// hidden, as it starts at 0) and stays so.

#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/ValueTypes.h"

#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Configs {
class RoomsConfig;
}

namespace Vorek::Platform::Ecs {
template <class E>
class Group;
} // namespace Vorek::Platform::Ecs

namespace Vorek::Systems::RoomGraffitiSystems {

class SetGraffitiHiddenEffectSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    // A null `roomsConfig` takes the default range, 1 to 3 seconds.
    SetGraffitiHiddenEffectSystem(Contexts& contexts, const Configs::RoomsConfig* roomsConfig);

    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Platform::Engine::Vector2 range_;
};

class PlayGraffitiHiddenEffectSystem final : public Platform::Ecs::IExecuteSystem {
public:
    PlayGraffitiHiddenEffectSystem(Contexts& contexts, const Configs::RoomsConfig* roomsConfig);
    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& schedules_;
};

} // namespace Vorek::Systems::RoomGraffitiSystems
