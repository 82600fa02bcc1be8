#include "Logic/Actions/Rooms/SetVorekRoomActions.h"

#include "Configs/Configs.h"
#include "Configs/EditorConstants/SOValue.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"

void SetVorekRoomAction::SetRoom(Contexts& contexts, const std::string& roomName)
{
    GameEntity* vorek = contexts.game->vorekStateEntity();
    if (vorek == nullptr) return;
    vorek->ReplaceCurrentVorekRoom(roomName);
    vorek->ReplaceSomethingHereEvent(roomName);
}

void SetVorekRoomAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&) { SetRoom(contexts, roomName); }

void SetVorekRoomCurrentAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    if (!contexts.game->hasRoomState()) return;
    const std::string room = contexts.game->roomState().Value;
    SetVorekRoomAction::SetRoom(contexts, room);
}

void SetRoomExceptCurrentAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    if (contexts.game->vorekStateEntity() == nullptr) return;
    std::string current;
    ::RoomsType type{};
    if (contexts.game->hasRoomState()) {
        current = contexts.game->roomState().Value;
        type = contexts.game->roomState().RoomsType;
    }
    std::vector<std::string> candidates;
    if (!rooms.empty()) {
        candidates = rooms;
    } else if (contexts.services->hasConfigsService() && contexts.services->configsService().Value &&
               contexts.services->configsService().Value->RoomsConfig) {
        const auto& order = contexts.services->configsService().Value->RoomsConfig->RoomsOrder;
        if (const auto ring = order.find(type); ring != order.end())
            for (const auto& room : ring->second)
                if (room) candidates.push_back(room->Value());
    }
    std::vector<std::string> others;
    for (const std::string& room : candidates)
        if (room != current) others.push_back(room);
    if (others.empty()) {
        Vorek::Platform::Engine::Debug::LogError("No room to change to except the current one: " + current);
        return;
    }
    const int index = Vorek::Platform::Engine::Engine::Current().random().Range(0, static_cast<int>(others.size()));
    SetVorekRoomAction::SetRoom(contexts, others[static_cast<std::size_t>(index)]);
}
