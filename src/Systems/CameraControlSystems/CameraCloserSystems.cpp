/*
 * Brings the camera to rest with a timed linear glide whose whole state lives in the CameraCloser
 * component. The control system adds or removes that component when Active changes; the other
 * system steps it in Execute and takes it away in Cleanup. Between those two calls
 * CameraCloserComplete marks an arrived camera, so systems running in between can react to the end
 * of the glide.
 */
#include "Systems/CameraControlSystems/CameraCloserSystems.h"

#include "Configs/Rooms/RoomsConfig.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Game/GameMatcher.h"
#include "Input/InputMatcher.h"
#include "Platform/Engine/Engine.h"
#include "Systems/AudioSystems/SoundFactory.h"
#include "Systems/RoomSystems/SwitchRoomTransitionDeltaCalculator.h"

#include <optional>

namespace Vorek::Systems::CameraControlSystems {

using Platform::Ecs::AddedOrRemoved;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

CameraCloserControlSystem::CameraCloserControlSystem(Contexts& contexts, const Configs::RoomsConfig* roomsConfig)
    : ReactiveSystem(contexts.input->CreateCollector({AddedOrRemoved(InputMatcher::Active())})),
      game_(*contexts.game),
      config_(roomsConfig),
      gliding_(contexts.game->GetGroup(GameMatcher::CameraCloser()))
{
}

void CameraCloserControlSystem::Execute(std::vector<InputEntity*>& entities)
{
    for (InputEntity* data : entities) {
        if (data->isActive()) {
            // The position is not touched, so the new drag starts from wherever the last step left
            // the camera. The flag goes as well, so a cancelled glide cannot be taken for an
            // arrival.
            for (GameEntity* entity : gliding_.GetEntities()) {
                entity->isCameraCloserComplete(false);
                entity->RemoveCameraCloser();
            }
        } else {
            Release();
        }
    }
}

void CameraCloserControlSystem::Release()
{
    GameEntity* camera = game_.mainCameraEntity();
    if (camera == nullptr || !camera->hasPosition()) return;
    const Vector3 at = camera->position().Value;

    std::optional<Vector2> target;
    const GameEntity* transitionEntity = game_.switchToDirectionTransitionEntity();
    if (transitionEntity != nullptr && config_ != nullptr) {
        const SwitchToDirectionTransitionComponent& transition = transitionEntity->switchToDirectionTransition();
        const Configs::RoomConfig* prev = config_->GetRoomConfig(transition.PrevRoom);
        const Configs::RoomConfig* next = config_->GetRoomConfig(transition.NextRoom);
        if (transition.SwitchProgress >= Constants::Camera::CameraCloserSwitchEdge && prev != nullptr &&
            next != nullptr)
            target = RoomSystems::SwitchRoomTransitionDeltaCalculator::GetNextRoomRect(
                         transition.Value, next->RoomLimit, prev->RoomLimit)
                         .center();
    }
    // Reached without a target when no switch is far enough along or when either room has no
    // configuration.
    if (!target && camera->hasCameraMoveLimit()) target = camera->cameraMoveLimit().Limit.center();
    if (!target) return;

    const Vector3 to{target->x, target->y, at.z};
    // The time grows with the square of the distance: if the constant were 50, 5 units would take
    // 0.5 s and 10 units 2 s.
    const float moveTime = (to - at).sqrMagnitude() / Constants::Camera::CameraMoveSpeedSqrUnitsInSecond;
    // The negated test also turns away NaN, which moveTime <= 0 would let through.
    if (!(moveTime > 0.0f) || camera->hasCameraCloser()) return;
    camera->AddCameraCloser(at, to, moveTime, 0.0f);
    AudioSystems::SoundFactory::AudioSoundComponent(game_, SwipeSound);
}

CameraCloserSystem::CameraCloserSystem(Contexts& contexts)
    : gliding_(contexts.game->GetGroup(
          GameMatcher::AllOf({GameComponentsLookup::CameraCloser, GameComponentsLookup::Position}))),
      arrived_(contexts.game->GetGroup(
          GameMatcher::AllOf({GameComponentsLookup::CameraCloser, GameComponentsLookup::CameraCloserComplete})))
{
}

void CameraCloserSystem::Execute()
{
    const float deltaTime = Platform::Engine::Engine::Current().time().deltaTime();
    for (GameEntity* entity : gliding_.GetEntities()) {
        CameraCloserComponent& glide = entity->cameraCloser();
        // A MoveTime of zero finishes in one step and avoids the division.
        glide.Progress += glide.MoveTime > 0.0f ? deltaTime / glide.MoveTime : 1.0f;
        const float p = glide.Progress < 0.0f ? 0.0f : (glide.Progress > 1.0f ? 1.0f : glide.Progress);
        // Progress may overshoot 1, so the clamped p is used. Taking To itself at the end leaves
        // no rounding error in the resting position.
        entity->ReplacePosition(p >= 1.0f ? glide.To : glide.From + (glide.To - glide.From) * p);
        entity->ReplaceComponent(GameComponentsLookup::CameraCloser, &glide);
        if (glide.Progress >= 1.0f) entity->isCameraCloserComplete(true);
    }
}

void CameraCloserSystem::Cleanup()
{
    // Unfinished glides are not in this group and keep their Progress for the next frame.
    for (GameEntity* entity : arrived_.GetEntities()) {
        entity->RemoveCameraCloser();
        entity->isCameraCloserComplete(false);
    }
}

} // namespace Vorek::Systems::CameraControlSystems
