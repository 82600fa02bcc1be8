/*
 * Fills in what a game needs before its rooms can be loaded: the room state first, then the tagged
 * images of the configuration. Each part looks for what exists before it creates, so a run over
 * restored entities adds only what is absent.
 */
#include "Systems/RoomSystems/InitRooms.h"

#include "Configs/Rooms/RoomsConfig.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Systems/RoomSystems/RoomImageViewFactory.h"

#include <string>

namespace Vorek::Systems::RoomSystems {

InitRooms::InitRooms(GameContext& game, ServicesContext& services, CalculationsContext& /*calculations*/,
                     const Configs::RoomsConfig* roomsConfig)
    : game_(game), services_(services), config_(roomsConfig)
{
}

void InitRooms::Initialize()
{
    if (!game_.hasRoomState()) {
        GameEntity& roomState = game_.SetRoomState(std::string(Configs::RoomsConfig::StartRoom), ::RoomsType::Black);
        roomState.AddTag("RoomStateEntity");
        roomState.AddUnsavableId(EcsExtentions::ServicesExtentions::NextUnsavableId(services_));
        roomState.isSavableEntity(true);
    }
    if (config_ == nullptr) return;
    for (const auto& [roomId, room] : config_->RoomConfigs) {
        for (const Configs::RoomImageObjectSettings& settings : room.roomImageObjectSettingses) {
            // An image without a tag could not be found again later, so LoadRoomSystem makes it
            // anew with its room.
            if (settings.UniqGameTag.empty()) continue;
            // Looked up for each setting, so a tag listed by two rooms finds the image made for
            // the first.
            if (ContextsExtensions::GetEntityWithTag(game_, settings.UniqGameTag) != nullptr) continue;
            GameEntity& image = RoomImageViewFactory::CreateRoomImageView(game_, services_, settings, roomId);
            image.AddTag(settings.UniqGameTag);
            image.isStorageData(true);
            image.isSavableEntity(true);
        }
    }
}

} // namespace Vorek::Systems::RoomSystems
