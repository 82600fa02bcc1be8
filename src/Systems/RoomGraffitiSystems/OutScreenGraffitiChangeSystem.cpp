/*
 * A room state change first retires the current out-of-screen inscriptions and then builds a new
 * set from one randomly chosen batch of the room's configuration. Each entry of the batch joins a
 * value type to a place entity, whose transform, sorting and group are copied to the new
 * inscription. The old set is flagged before the new one is made, as the flagging loop would
 * otherwise catch the new inscriptions too.
 */
#include "Systems/RoomGraffitiSystems/OutScreenGraffitiChangeSystem.h"

#include "Components/EnumNames.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameComponentsLookup.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Engine/Engine.h"
#include "RoomsConfig/RoomsConfigContext.h"
#include "RoomsConfig/RoomsConfigEntity.h"
#include "Services/Graffiti/OutscreenGraffitiNames.h"

#include <string>

namespace Vorek::Systems::RoomGraffitiSystems {

using Platform::Engine::Vector3;

// Excluding Destructed entities means that inscriptions flagged at an earlier change are not
// handled a second time.
OutScreenGraffitiChangeSystem::OutScreenGraffitiChangeSystem(Contexts& contexts, const Configs::RoomsConfig* roomsConfig)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::RoomState())),
      contexts_(contexts),
      config_(roomsConfig),
      outscreen_(contexts.game->GetGroup(
          GameMatcher::AllOf({GameComponentsLookup::OutscreenGraffiti}).NoneOf({GameComponentsLookup::Destructed})))
{
}

// The state is read in Execute, so an entity that has lost it since the change was collected must
// be left out.
bool OutScreenGraffitiChangeSystem::Filter(GameEntity& entity) { return entity.hasRoomState(); }

void OutScreenGraffitiChangeSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        // A copy: the inscriptions made below must not move the string under us.
        const std::string room = entity->roomState().Value;
        Change(room);
    }
}

void OutScreenGraffitiChangeSystem::Change(const std::string& room)
{
    // This test comes before the flagging, so without a configuration the present inscriptions
    // stay.
    if (config_ == nullptr) return;
    for (GameEntity* entity : outscreen_.GetEntities()) entity->isDestructed(true);
    const Configs::RoomConfig* roomConfig = config_->GetRoomConfig(room);
    // By now the old inscriptions are flagged, so a room without places ends up with none.
    if (roomConfig == nullptr || roomConfig->OutscreenPlaces.size() == 0) return;

    Platform::Engine::Random& random = Platform::Engine::Engine::Current().random();
    const int batchIndex = random.Range(0, static_cast<int>(roomConfig->OutscreenPlaces.size()));
    auto batch = roomConfig->OutscreenPlaces.begin();
    // The container is walked one step at a time to reach the batch: with three batches and index
    // 2, two steps lead from the first to the last.
    for (int i = 0; i < batchIndex; ++i) ++batch;

    GameContext& game = *contexts_.game;
    for (const auto& [type, placeId] : batch->second) {
        RoomsConfigEntity* place = ContextsExtensions::GetEntityWithPlaceId(*contexts_.roomsConfig, placeId);
        if (place == nullptr) continue;
        const auto names = Services::Graffiti::OutscreenGraffitiNames::Of(type);
        if (names.empty()) {
            Platform::Engine::Debug::LogError("No names for out-of-screen " + std::string(Platform::Core::EnumName(type)) +
                                              " values: the place " + placeId + " stays empty");
            continue;
        }
        GameEntity& inscription = game.CreateEntity();
        // The place's own room wins, and the room just entered is used only when the place names
        // none.
        inscription.AddBindToRoomState(place->hasRoomId() ? place->roomId().Value : room);
        inscription.isGraffiti(true);
        inscription.isGraffitiText(true);
        inscription.isStorageData(true);
        inscription.isSavableEntity(true);
        inscription.isInNeedView(true);
        inscription.AddGraffitiPlaceId(placeId);
        inscription.AddColorMapUnit(::ColorUnit::Text, false);
        inscription.AddColor(Platform::Engine::Color::white());
        // The stored number is an index into the names of this type, so the type and the index
        // have to be read together. The empty list was ruled out above, which leaves at least one
        // name to draw.
        inscription.AddOutscreenGraffiti(type, random.Range(0, static_cast<int>(names.size())));
        const bool onMesh = place->isPointBindToMesh();
        inscription.isPointBindToMesh(onMesh);
        Vector3 position = place->hasPosition() ? place->position().Value : Vector3{};
        // A mesh-bound place is given relative to the graffiti camera: place (1, 2, 0) with the
        // camera at (10, 0, 5) gives (11, 2, 5). Without a camera position the place's own
        // position is used as it is.
        if (onMesh)
            if (GameEntity* camera = game.graffitiCameraEntity(); camera != nullptr && camera->hasPosition())
                position = position + camera->position().Value;
        inscription.AddPosition(position);
        inscription.AddRotation(place->hasRotation() ? place->rotation().Value : Vector3{});
        // The default scale is one rather than zero, which would shrink the inscription to
        // nothing.
        inscription.AddScale(place->hasScale() ? place->scale().Value : Vector3{1.0f, 1.0f, 1.0f});
        const int order = place->hasPlaceOrderInLayer() ? place->placeOrderInLayer().DefaultSortingOrder : 0;
        inscription.AddOrderInLayer(order, order);
        inscription.AddSortingGroupMember(Constants::SortingOrder::SceneGraffiti);
        // The group is optional and has no default, so an inscription on a place without one
        // carries no GraffitiGroup.
        if (place->hasGraffitiGroup()) inscription.AddGraffitiGroup(place->graffitiGroup().Value);
        inscription.AddText("");
    }
}

} // namespace Vorek::Systems::RoomGraffitiSystems
