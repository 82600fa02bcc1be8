/*
 * Puts Vorek in a room chosen in one of three ways: by name, as the current room, or at random
 * among the others. Each way ends in PutIn, and none of them changes RoomState.
 */
#include "Logic/Actions/Rooms/SetVorekRoomActions.h"

#include "Configs/Configs.h"
#include "Configs/EditorConstants/SOValue.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Contexts/Contexts.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Platform/Engine/Engine.h"

#include <cstddef>

namespace {

// Writes the same name to both components, so Vorek's room and the event raised for it stay in
// agreement.
void PutIn(GameEntity& vorek, const std::string& roomName)
{
    vorek.ReplaceCurrentVorekRoom(roomName);
    vorek.ReplaceSomethingHereEvent(roomName);
}

} // namespace

void SetVorekRoomAction::SetRoom(Contexts& contexts, const std::string& roomName)
{
    GameEntity* vorek = contexts.game->vorekStateEntity();
    if (vorek == nullptr) return;
    PutIn(*vorek, roomName);
}

void SetVorekRoomAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&) { SetRoom(contexts, roomName); }

void SetVorekRoomCurrentAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    if (!contexts.game->hasRoomState()) return;
    const std::string room = contexts.game->roomState().Value;
    SetVorekRoomAction::SetRoom(contexts, room);
}

// Collects pointers to the rooms that differ from the current one and draws one by index. Gives
// nullopt without a RoomState or without candidates. Duplicates are kept: with "attic", "hall",
// "attic" listed and "cellar" current, two of the three indexes lead to "attic".
std::optional<std::string> SetRoomExceptCurrentAction::PickRoom(Contexts& contexts) const
{
    // One look at each holder: the pauses pick a room at every branch.
    const GameEntity* state = contexts.game->roomStateEntity();
    if (state == nullptr) return std::nullopt;
    const std::string current = state->roomState().Value;
    const ::RoomsType type = state->roomState().RoomsType;

    // Kept between runs: the draw allocates nothing once warm.
    thread_local std::vector<const std::string*> candidates;
    // The buffer outlives the call, so it is emptied before use; clearing a vector keeps its
    // capacity.
    candidates.clear();
    // The command's own list takes precedence. The configured order for the current room type is
    // used only when that list is empty, so a list naming nothing but the current room ends in the
    // error below, not in a fallback.
    if (!rooms.empty()) {
        for (const std::string& room : rooms)
            if (room != current) candidates.push_back(&room);
    } else {
        const Vorek::Configs::RoomsConfig* config = Vorek::EcsExtentions::ServicesExtentions::RoomsConfigOf(*contexts.services);
        if (config != nullptr) {
            const auto ring = config->RoomsOrder.find(type);
            if (ring != config->RoomsOrder.end())
                for (const auto& room : ring->second)
                    if (room && room->Value() != current) candidates.push_back(&room->Value());
        }
    }
    if (candidates.empty()) {
        Vorek::Platform::Engine::Debug::LogError("SetRoomExceptCurrentAction: no room to pick other than the current " +
                                                 current);
        return std::nullopt;
    }
    // The upper bound is exclusive: three candidates give index 0, 1 or 2. The empty case has
    // returned above, so the range holds at least one index.
    const int index =
        Vorek::Platform::Engine::Engine::Current().random().Range(0, static_cast<int>(candidates.size()));
    // Copied, because the candidates point at strings owned by the list or the configuration, and
    // the caller's result should not depend on them.
    std::string picked = *candidates[static_cast<std::size_t>(index)];
    // Leaves no pointers into the list or configuration in the thread's buffer after the call.
    candidates.clear();
    return picked;
}

void SetRoomExceptCurrentAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    // The draw changes no entity: the holder found first is the one put in the room.
    GameEntity* vorek = contexts.game->vorekStateEntity();
    // Tested before the draw, so without Vorek no random number is used up and no error is logged.
    if (vorek == nullptr) return;
    if (const std::optional<std::string> room = PickRoom(contexts)) PutIn(*vorek, *room);
}
