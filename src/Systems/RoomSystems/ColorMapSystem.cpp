/*
 * Looks up the colour map of the room once per run and paints the collected entities from it,
 * keyed by their unit id.
 */
#include "Systems/RoomSystems/ColorMapSystem.h"

#include "Configs/Rooms/ColorMapsConfig.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"

namespace Vorek::Systems::RoomSystems {

ColorMapSystem::ColorMapSystem(Contexts& contexts, const Configs::Rooms::ColorMaps::ColorMapsConfig& config)
    : ReactiveSystem(contexts.game->CreateCollector(
          GameMatcher::AllOf({&GameMatcher::Color(), &GameMatcher::ColorMapUnit()}))),
      config_(config),
      roomState_(contexts.game->GetGroup(GameMatcher::RoomState()))
{
}

// Execute reads both components without asking, and an entity may have lost one since it was
// collected.
bool ColorMapSystem::Filter(GameEntity& entity) { return entity.hasColor() && entity.hasColorMapUnit(); }

void ColorMapSystem::Execute(std::vector<GameEntity*>& entities)
{
    // Painting changes no room state, so the map is the same for every entity.
    const GameEntity* roomState = roomState_.GetSingleEntity();
    if (roomState == nullptr) return;
    const Configs::Rooms::ColorMaps::ColorMap* map = config_.GetColorMap(roomState->roomState().RoomsType);
    if (map == nullptr) return;
    for (GameEntity* entity : entities) {
        const float alpha = entity->color().Value.a;
        const ColorMapUnitComponent& unit = entity->colorMapUnit();
        const Platform::Engine::Color mapped = map->GetColor(unit.UnitId);
        // With an own alpha of 0.3 and a mapped alpha of 1, the entity ends at 0.3, or at 1 when
        // IgnoreAlpha is set.
        entity->ReplaceColor({mapped.r, mapped.g, mapped.b, unit.IgnoreAlpha ? mapped.a : alpha});
    }
}

} // namespace Vorek::Systems::RoomSystems
