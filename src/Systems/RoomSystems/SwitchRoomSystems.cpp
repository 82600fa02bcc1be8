/*
 * Carries a room switch from the drag to the settled room. The systems share one
 * SwitchToDirectionTransition on the room-state entity: its presence means a switch is running,
 * its progress decides where the switch ends, and its loaded flag tells whether the next room has
 * been drawn. SwitchRoomSystem adds it, the progress and drawing systems update it in place, and
 * CompleteCloserHandlerSystem removes it. Until then the room state still names the old room, and
 * the next room's stored entities and images are shifted by PositionDeltaModifier, leaving their
 * own positions untouched.
 */
#include "Systems/RoomSystems/SwitchRoomSystems.h"

#include "Configs/Rooms/RoomsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Game/GameMatcher.h"
#include "Systems/RoomSystems/RoomImageViewFactory.h"
#include "Systems/RoomSystems/SwitchRoomTransitionDeltaCalculator.h"

#include <stdexcept>
#include <string>

namespace Vorek::Systems::RoomSystems {

using Platform::Ecs::Added;
using Platform::Engine::Rect;
using Platform::Engine::Vector3;

// Processes need both components, since Execute reads both from each member. Destructed cameras
// are left out, so they are not flagged.
SwitchRoomSystem::SwitchRoomSystem(Contexts& contexts, const Configs::RoomsConfig* roomsConfig)
    : game_(*contexts.game),
      config_(roomsConfig),
      processes_(contexts.game->GetGroup(
          GameMatcher::AllOf({GameComponentsLookup::SwitchDirection, GameComponentsLookup::SwitchDirectionProgress}))),
      cameras_(contexts.game->GetGroup(
          GameMatcher::AllOf({GameComponentsLookup::DragableCamera, GameComponentsLookup::IsDragable})
              .NoneOf({GameComponentsLookup::Destructed}))),
      offset_(contexts.game->GetGroup(GameMatcher::PositionDeltaModifier()))
{
}

void SwitchRoomSystem::Initialize()
{
    if (game_.roomStateEntity() == nullptr) throw std::logic_error("roomState is null");
    for (GameEntity* entity : offset_.GetEntities()) entity->RemovePositionDeltaModifier();
}

void SwitchRoomSystem::Execute()
{
    GameEntity* roomState = game_.roomStateEntity();
    if (roomState == nullptr) return;
    for (GameEntity* process : processes_.GetEntities()) {
        // A running transition blocks a new one, so a process that stays at 1 does not restart the
        // switch in each frame.
        if (process->switchDirectionProgress().Value < 1.0f || roomState->hasSwitchToDirectionTransition()) continue;
        StartSwitch(*roomState, process->switchDirection().Value);
        // The first finished process uses up the frame even when StartSwitch finds no room for it,
        // as with Up or Down.
        break;
    }
}

void SwitchRoomSystem::StartSwitch(GameEntity& roomState, ::SwitchDirection direction)
{
    // Copies: adding components below must not move the strings under us.
    const std::string current = roomState.roomState().Value;
    const ::RoomsType type = roomState.roomState().RoomsType;
    std::string target;
    // A rooms type without a ring (or with an empty one) has no room to switch to.
    if (config_ != nullptr) {
        const auto ring = config_->RoomsOrder.find(type);
        if (ring != config_->RoomsOrder.end() && !ring->second.empty()) {
            if (direction == ::SwitchDirection::Right) target = config_->GetNextRoom(current, type);
            if (direction == ::SwitchDirection::Left) target = config_->GetPrevRoom(current, type);
        }
    }
    // An empty target covers a null configuration, a missing ring and the directions Up and Down
    // alike.
    if (target.empty() || roomState.hasSwitchToDirectionTransition()) return;
    // Progress starts at 0 and the loaded flag at false, which is what lets
    // LoadTransitionRoomSystem through its filter.
    roomState.AddSwitchToDirectionTransition(direction, current, target, 0.0f, false);
    for (GameEntity* camera : cameras_.GetEntities()) camera->isTransitionProcessCamera(true);
}

CalculateSwitchTransitionProgressSystem::CalculateSwitchTransitionProgressSystem(
    Contexts& contexts, const Configs::RoomsConfig* roomsConfig)
    : game_(*contexts.game),
      config_(roomsConfig),
      transitions_(contexts.game->GetGroup(GameMatcher::SwitchToDirectionTransition()))
{
}

// The signs cancel, so one formula serves both directions: from centre 0 to centre -20, x = -5
// gives -5 / -20 = 0.25. At x = 5 the result is -0.25, which is clamped to 0.
float CalculateSwitchTransitionProgressSystem::HorizontalProgress(float x, Rect from, Rect to)
{
    const float c0 = from.center().x;
    const float c1 = to.center().x;
    // Guards the division below against a zero distance.
    if (c0 == c1) return 0.0f;
    const float t = (x - c0) / (c1 - c0);
    if (t < 0.0f) return 0.0f;
    return t < 1.0f ? t : 1.0f;
}

void CalculateSwitchTransitionProgressSystem::Execute()
{
    if (config_ == nullptr) return;
    for (GameEntity* entity : transitions_.GetEntities()) {
        const GameEntity* camera = game_.mainCameraEntity();
        // Without a camera position nothing can be measured, so the last progress stays as it was;
        // a missing room configuration further down skips only its own transition.
        if (camera == nullptr || !camera->hasPosition()) return;
        SwitchToDirectionTransitionComponent& transition = entity->switchToDirectionTransition();
        const Configs::RoomConfig* prev = config_->GetRoomConfig(transition.PrevRoom);
        const Configs::RoomConfig* next = config_->GetRoomConfig(transition.NextRoom);
        if (prev == nullptr || next == nullptr) continue;
        float progress = 0.0f;
        if (transition.Value == ::SwitchDirection::Right || transition.Value == ::SwitchDirection::Left) {
            // The next room's limit is first placed beside the current one, because both are
            // authored in their own coordinates and their centres could not be compared directly.
            const Rect nextRect = SwitchRoomTransitionDeltaCalculator::GetNextRoomRect(
                transition.Value, next->RoomLimit, prev->RoomLimit);
            progress = HorizontalProgress(camera->position().Value.x, prev->RoomLimit, nextRect);
        }
        transition.SwitchProgress = progress;
        // The component is replaced with itself, so that groups and collectors hear of a value
        // that was written in place.
        entity->ReplaceComponent(GameComponentsLookup::SwitchToDirectionTransition, &transition);
    }
}

LoadTransitionRoomSystem::LoadTransitionRoomSystem(Contexts& contexts, const Configs::RoomsConfig* roomsConfig)
    : ReactiveSystem(contexts.game->CreateCollector({Added(GameMatcher::SwitchToDirectionTransition())})),
      game_(*contexts.game),
      services_(*contexts.services),
      config_(roomsConfig),
      stored_(contexts.game->GetGroup(
          GameMatcher::AllOf({GameComponentsLookup::BindToRoomState, GameComponentsLookup::StorageData})
              .NoneOf({GameComponentsLookup::Destructed})))
{
}

// The flag makes the drawing happen once per switch, even if the collector picks the entity up
// again when its progress is replaced.
bool LoadTransitionRoomSystem::Filter(GameEntity& entity)
{
    return entity.hasSwitchToDirectionTransition() && !entity.switchToDirectionTransition().TransitionRoomLoaded;
}

void LoadTransitionRoomSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) Draw(*entity);
}

void LoadTransitionRoomSystem::Draw(GameEntity& transitionEntity)
{
    if (config_ == nullptr) return;
    // Copies: the entities made below must not move the strings under us.
    const SwitchToDirectionTransitionComponent& transition = transitionEntity.switchToDirectionTransition();
    const std::string prevRoom = transition.PrevRoom;
    const std::string nextRoom = transition.NextRoom;
    const ::SwitchDirection direction = transition.Value;
    const Configs::RoomConfig* prev = config_->GetRoomConfig(prevRoom);
    const Configs::RoomConfig* next = config_->GetRoomConfig(nextRoom);
    // Leaves before the flag is set, so the transition still counts as not loaded.
    if (next == nullptr) return;
    // Without the current room's configuration the next room goes where it is authored.
    const Vector3 nullPoint =
        prev == nullptr ? Vector3{} : SwitchRoomTransitionDeltaCalculator::GetNextRoomNullPoint(*next, *prev, direction);

    // Stored entities of any third room lose their view here, so only the two rooms of the switch
    // stay visible.
    for (GameEntity* entity : stored_.GetEntities()) {
        const std::string& room = entity->bindToRoomState().Value;
        const bool inNext = room == nextRoom;
        const bool shown = inNext || room == prevRoom;
        entity->isInNeedView(shown);
        entity->isRemovedView(!shown);
        // An offset that is already there is kept, and an entity without a position has nothing to
        // shift.
        if (inNext && entity->hasPosition() && !entity->hasPositionDeltaModifier())
            entity->AddPositionDeltaModifier(nullPoint);
    }

    for (const Configs::RoomImageObjectSettings& settings : next->roomImageObjectSettingses) {
        GameEntity* image = nullptr;
        // An untagged image gets a new entity; a tagged one reuses the entity that carries the
        // tag, and is skipped when there is none.
        if (settings.UniqGameTag.empty())
            image = &RoomImageViewFactory::CreateRoomImageView(game_, services_, settings, nextRoom);
        else
            image = ContextsExtensions::GetEntityWithTag(game_, settings.UniqGameTag);
        if (image == nullptr) continue;
        // Replaces and does not add, because a tagged entity may already have been given its
        // offset in the loop over the stored entities.
        image->ReplacePositionDeltaModifier(nullPoint);
        image->ReplacePoolObjectSample(settings.imageObjectViewPoolObj, nullptr);
    }

    for (const Configs::Rooms::Graffiti::GraffitiMeshConfig& mesh : next->GraffitiMeshes) {
        GameEntity& entity = game_.CreateEntity();
        entity.AddOrderInLayer(mesh.LayerOrder, mesh.LayerOrder);
        entity.AddSortingGroupMember(mesh.GroupOrder);
        entity.AddPoolObjectSample(mesh.View, nullptr);
        entity.AddBindToRoomState(nextRoom);
        entity.AddUnsavableId(EcsExtentions::ServicesExtentions::NextUnsavableId(services_));
        // Here the offset is part of the position itself: a null point of (20, 0, 0) and a mesh at
        // (3, 1, 0) give (23, 1, 0). With no PositionDeltaModifier on it, the mesh is not moved
        // when the offsets are removed at the end of the switch.
        entity.AddPosition(nullPoint + mesh.Position);
        entity.AddRotation(mesh.Rotation);
        entity.AddScale(mesh.Scale);
    }

    // Fetched again, since the entities made above may have moved the component.
    SwitchToDirectionTransitionComponent& loaded = transitionEntity.switchToDirectionTransition();
    loaded.TransitionRoomLoaded = true;
    transitionEntity.ReplaceComponent(GameComponentsLookup::SwitchToDirectionTransition, &loaded);
}

CompleteCloserHandlerSystem::CompleteCloserHandlerSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector({Added(GameMatcher::CameraCloserComplete())})),
      game_(*contexts.game),
      offset_(contexts.game->GetGroup(GameMatcher::PositionDeltaModifier()))
{
}

void CompleteCloserHandlerSystem::Execute(std::vector<GameEntity*>& entities)
{
    // The first glide that ends settles the switch; the others find no transition.
    if (entities.empty()) return;
    GameEntity* roomState = game_.roomStateEntity();
    // A glide can also end without a switch, and then the room state must stay untouched.
    if (roomState == nullptr || !roomState->hasSwitchToDirectionTransition()) return;
    const SwitchToDirectionTransitionComponent& transition = roomState->switchToDirectionTransition();
    // A progress of exactly 0.5 goes to the next room, 0.49 back to the current one. The name is
    // copied because the transition is removed before it is used.
    const std::string target = transition.SwitchProgress >= 0.5f ? transition.NextRoom : roomState->roomState().Value;
    const ::RoomsType type = roomState->roomState().RoomsType;
    // Offsets and transition go before the room state is replaced, so whatever reacts to the new
    // state finds entities at their own places and no switch running.
    for (GameEntity* entity : offset_.GetEntities()) entity->RemovePositionDeltaModifier();
    roomState->RemoveSwitchToDirectionTransition();
    game_.ReplaceRoomState(target, type);
}

} // namespace Vorek::Systems::RoomSystems
