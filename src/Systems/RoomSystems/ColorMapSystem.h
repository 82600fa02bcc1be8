#pragma once

// Paints the entities that carry a colour role (ColorMapUnit) with the colour of
// that role in the colour map of the current room's kind (RoomState.RoomsType).
//
// Reacts to an entity entering the group of Color and ColorMapUnit, which a
// replacement of either counts as. Painting replaces Color, so a painted entity is
// collected again and repainted in every frame: that is how colours follow a change
// of the room's kind, since nothing reacts to RoomState itself. The red, green and
// blue always come from the map; the alpha too when IgnoreAlpha is set, otherwise the
// entity keeps its own. A rooms type without a map, or no room state at all, leaves
// the colours as they are and ends the repainting of the entities of that frame
// until their Color or ColorMapUnit is next added or replaced.

#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Configs::Rooms::ColorMaps {
class ColorMapsConfig;
} // namespace Vorek::Configs::Rooms::ColorMaps

namespace Vorek::Platform::Ecs {
template <class E>
class Group;
} // namespace Vorek::Platform::Ecs

namespace Vorek::Systems::RoomSystems {

class ColorMapSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    // `config` is initialized and outlives the system.
    ColorMapSystem(Contexts& contexts, const Configs::Rooms::ColorMaps::ColorMapsConfig& config);

    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    const Configs::Rooms::ColorMaps::ColorMapsConfig& config_;
    Platform::Ecs::Group<GameEntity>& roomState_;
};

} // namespace Vorek::Systems::RoomSystems
