/*
 * Builds a wall image entity by copying one settings record onto a fresh game entity and binding
 * it to a room id. Nothing is looked up or checked, so each call makes another entity.
 */
#include "Systems/RoomSystems/RoomImageViewFactory.h"

#include "Configs/Rooms/RoomsConfig.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"

namespace Vorek::Systems::RoomSystems {

GameEntity& RoomImageViewFactory::CreateRoomImageView(GameContext& game, ServicesContext& services,
                                                      const Configs::RoomImageObjectSettings& settings,
                                                      const std::string& roomId)
{
    GameEntity& entity = game.CreateEntity();
    // The authored position goes in unshifted; LoadTransitionRoomSystem puts its offset beside it
    // in a PositionDeltaModifier.
    entity.AddPosition(settings.layerLocalPosition);
    entity.AddUnsavableId(EcsExtentions::ServicesExtentions::NextUnsavableId(services));
    entity.AddScale(settings.LayerScale);
    entity.AddRotation(settings.LayerRotation);
    entity.AddColor(settings.Color);
    entity.AddBindToRoomState(roomId);
    entity.AddOrderInLayer(settings.DefaultLayer, settings.DefaultLayer);
    entity.AddSortingGroupMember(settings.GroupOrder);
    entity.isRoomLayer(true);
    entity.isInteractable(settings.IsInteractable);
    return entity;
}

} // namespace Vorek::Systems::RoomSystems
