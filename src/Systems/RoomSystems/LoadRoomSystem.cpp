/*
 * Swaps the contents of one room for those of another and refits the cameras. The constructor's
 * groups decide the fate of the old contents, Load then builds the new ones from the
 * configuration, and FitCamera derives every camera limit from the room's rectangles and the
 * camera's aspect ratio. Clearing has to come before building, because the new entities fall into
 * the same groups as the old ones.
 */
#include "Systems/RoomSystems/LoadRoomSystem.h"

#include "Configs/Rooms/RoomsConfig.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"
#include "Systems/CameraControlSystems/CameraPositionsLimitPositionCalculator.h"
#include "Systems/RoomSystems/RoomImageViewFactory.h"
#include "Tools/CameraTools.h"

#include <string>

namespace Vorek::Systems::RoomSystems {

using Platform::Ecs::AddedOrRemoved;
using Platform::Engine::Rect;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

// StorageData divides the room-bound entities: roomBound_ holds those thrown away at each load,
// stored_ those that outlive it and are only shown or hidden. A new kind of entity that must
// survive a room change therefore needs StorageData.
LoadRoomSystem::LoadRoomSystem(Contexts& contexts, const Configs::RoomsConfig* roomsConfig)
    : ReactiveSystem(contexts.game->CreateCollector({AddedOrRemoved(GameMatcher::RoomState())})),
      contexts_(contexts),
      config_(roomsConfig),
      dragableCameras_(contexts.game->GetGroup(GameMatcher::DragableCamera())),
      transitionCameras_(contexts.game->GetGroup(GameMatcher::TransitionProcessCamera())),
      roomLayers_(contexts.game->GetGroup(
          GameMatcher::AllOf({GameComponentsLookup::RoomLayer}).NoneOf({GameComponentsLookup::StorageData}))),
      roomBound_(contexts.game->GetGroup(
          GameMatcher::AllOf({GameComponentsLookup::BindToRoomState}).NoneOf({GameComponentsLookup::StorageData}))),
      stored_(contexts.game->GetGroup(
          GameMatcher::AllOf({GameComponentsLookup::BindToRoomState, GameComponentsLookup::StorageData})
              .NoneOf({GameComponentsLookup::Destructed})))
{
}

bool LoadRoomSystem::Filter(GameEntity& entity) { return entity.hasRoomState(); }

void LoadRoomSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) Load(*entity);
}

void LoadRoomSystem::Load(const GameEntity& roomStateEntity)
{
    // A copy: creating entities below must not move the string under us.
    const std::string room = roomStateEntity.roomState().Value;

    // Done before anything is created: the inscription meshes made below are bound to a room
    // without StorageData, so a later sweep would flag them too.
    for (GameEntity* entity : roomLayers_.GetEntities()) entity->isDestructed(true);
    for (GameEntity* entity : roomBound_.GetEntities()) entity->isDestructed(true);
    for (GameEntity* entity : stored_.GetEntities()) {
        const bool current = entity->bindToRoomState().Value == room;
        // Both flags are written for every stored entity, so one that comes back into its room
        // also loses the RemovedView of an earlier load.
        entity->isInNeedView(current);
        entity->isRemovedView(!current);
    }

    if (config_ == nullptr) return;
    const Configs::RoomConfig* config = config_->GetRoomConfig(room);
    if (config == nullptr) {
        Platform::Engine::Debug::LogError("Cant find room config: " + room);
        return;
    }

    GameContext& game = *contexts_.game;
    ServicesContext& services = *contexts_.services;
    for (const Configs::RoomImageObjectSettings& settings : config->roomImageObjectSettingses) {
        GameEntity* image = nullptr;
        if (settings.UniqGameTag.empty())
            image = &RoomImageViewFactory::CreateRoomImageView(game, services, settings, room);
        else
            image = ContextsExtensions::GetEntityWithTag(game, settings.UniqGameTag);
        if (image == nullptr) continue;
        // Replaced rather than added, since a tagged image lives on between loads and may still
        // carry the template of an earlier visit.
        image->ReplacePoolObjectSample(settings.imageObjectViewPoolObj, nullptr);
    }

    for (const Configs::Rooms::Graffiti::GraffitiMeshConfig& mesh : config->GraffitiMeshes) {
        GameEntity& entity = game.CreateEntity();
        entity.AddOrderInLayer(mesh.LayerOrder, mesh.LayerOrder);
        entity.AddSortingGroupMember(mesh.GroupOrder);
        entity.AddPoolObjectSample(mesh.View, nullptr);
        // Bound to the room and left without StorageData, the mesh lasts until the next load flags
        // it through roomBound_.
        entity.AddBindToRoomState(room);
        entity.AddUnsavableId(EcsExtentions::ServicesExtentions::NextUnsavableId(services));
        entity.AddPosition(mesh.Position);
        entity.AddRotation(mesh.Rotation);
        entity.AddScale(mesh.Scale);
    }

    for (GameEntity* camera : dragableCameras_.GetEntities()) FitCamera(*camera, *config);
    // A camera in both groups is fitted twice with the same result, as the fit depends only on the
    // room, the aspect ratio and the kept z.
    for (GameEntity* camera : transitionCameras_.GetEntities()) FitCamera(*camera, *config);
}

void LoadRoomSystem::FitCamera(GameEntity& camera, const Configs::RoomConfig& room)
{
    if (!camera.hasCameraAspectRatio()) return;
    const float aspect = camera.cameraAspectRatio().Value;

    camera.ReplaceCameraMoveLimit(room.RoomLimit);
    const Rect soft = room.CalculateRoomSoftLimit(aspect);
    camera.ReplaceCameraStartSwitchLimit(soft);

    const float z = camera.hasPosition() ? camera.position().Value.z : 0.0f;
    const Vector2 centre{soft.x + soft.width / 2.0f, soft.y + soft.height / 2.0f};
    camera.ReplacePosition(Vector3{centre.x, centre.y, z});

    // The orthographic size is half the height of the view. A soft limit 20 wide at aspect 2 gives
    // 20 / 4 = 5: a view 10 high and 20 wide, exactly the soft width.
    const float size = soft.width / (aspect * 2.0f);
    camera.ReplaceCameraOrthographicSize(size);
    // The fitted size is the largest allowed. The minimum of 0 stands until
    // ActivePortalCameraMinZoomCalculatorSystem puts a portal's value in its place.
    camera.ReplaceCameraZoomLimit(0.0f, size);

    const Rect view = Tools::CameraTools::GetCameraViewPortRect(size, centre);
    constexpr float grow = Constants::Camera::BlockAreaSize;
    // Half of the growth goes to each side, which keeps the centre: with a growth of 2, a view
    // from -10 to 10 becomes a block from -11 to 11.
    const Rect block{view.x - grow / 2.0f, view.y - grow / 2.0f, view.width + grow, view.height + grow};
    const CameraControlSystems::LimitPositions limits =
        CameraControlSystems::CameraPositionsLimitPositionCalculator::CalculatePositions(size, centre, block);
    camera.ReplaceCameraBlockLimit(limits.Minimum, limits.Maximum);
}

} // namespace Vorek::Systems::RoomSystems
