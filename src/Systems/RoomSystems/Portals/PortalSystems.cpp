/*
 * Carries the player through a portal by zooming the main camera into it. One portal of the
 * current room is made active, and its zoom area sets the camera's minimum size. While the pinch
 * lasts, the camera's size is turned into a progress from 0 (whole room) to 1 (portal fills the
 * view), kept on the input entity; once it ends, the closer runs that progress on to the nearer
 * end and sets the size from it. Reaching 1 reloads the room and raises EnterToPortal. The other
 * systems here supply the views of portals and of their transition videos.
 */
#include "Systems/RoomSystems/Portals/PortalSystems.h"

#include "Configs/Configs.h"
#include "Configs/Rooms/PortalsConfig.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameContext.h"
#include "Game/GameMatcher.h"
#include "Input/InputContext.h"
#include "Input/InputMatcher.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneObject.h"
#include "Services/Camera/IEmptyTransformService.h"
#include "Services/UITextHud/PortalTransition.h"
#include "Services/ServicesComponents.h"
#include "Systems/AudioSystems/SoundFactory.h"
#include "Views/PortalView.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace Vorek::Systems::RoomSystems::Portals {

using Platform::Ecs::Added;
using Platform::Engine::Rect;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {

// Null when the service, its value or the portals configuration is absent. The callers differ:
// transition videos are then left alone, while portals get an empty view template.
const Configs::PortalsConfig* FindPortalsConfig(Contexts& contexts)
{
    if (!contexts.services->hasConfigsService()) return nullptr;
    const auto& configs = contexts.services->configsService().Value;
    return configs ? configs->PortalsConfig.get() : nullptr;
}

// The camera put between the soft centre and the zoom centre by `progress`; z kept.
void PlaceCamera(GameEntity& camera, Vector2 softCentre, Vector2 zoomCentre, float progress)
{
    // A camera without a position takes its z from a default vector. With the soft centre at x 0
    // and the zoom centre at x 8, a progress of 0.25 puts the camera at x 2.
    const Vector3 position = camera.hasPosition() ? camera.position().Value : Vector3{};
    camera.ReplacePosition(Vector3{softCentre.x + (zoomCentre.x - softCentre.x) * progress,
                                   softCentre.y + (zoomCentre.y - softCentre.y) * progress, position.z});
}

} // namespace

// Turns the portal's ZoomRect, given relative to the portal, into world space by posing a scratch
// transform as the portal. That transform is shared between calls, so its pose means nothing once
// the rectangle has been returned.
Rect WorldZoomRect(Contexts& contexts, const GameEntity& portal)
{
    // Without the scratch transform service (a world without a scene) a transform of
    // our own does the same sum.
    static Platform::Engine::Transform fallback;
    Platform::Engine::Transform* scratch = &fallback;
    if (contexts.services->hasTransformService() && contexts.services->transformService().Value)
        scratch = &contexts.services->transformService().Value->EmptyTransform();
    else {
        // The static keeps the pose of the previous call. Without this reset, a portal lacking a
        // scale or rotation would take over that of the portal measured before it.
        fallback.position(Vector3{});
        fallback.eulerAngles(Vector3{});
        fallback.localScale(Vector3{1.0f, 1.0f, 1.0f});
    }
    if (portal.hasPosition()) scratch->position(portal.position().Value);
    if (portal.hasScale()) scratch->localScale(portal.scale().Value);
    if (portal.hasRotation()) scratch->eulerAngles(portal.rotation().Value);
    return Configs::PortalConfig::GetChildedZoomRect(*scratch, portal.portal().ZoomRect);
}

// The centre of the limit that LoadRoomSystem::FitCamera sets. Without that limit there is no
// resting point to measure from, and the callers leave the camera's position alone.
std::optional<Vector2> SoftCentre(const GameEntity& camera)
{
    if (!camera.hasCameraStartSwitchLimit()) return std::nullopt;
    return camera.cameraStartSwitchLimit().Limit.center();
}

// Activation.

PortalActivatorSystem::PortalActivatorSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector({Added(GameMatcher::RoomState()), Added(GameMatcher::Portal())})),
      contexts_(contexts)
{
}

// The collected entities only say that the room or its portals changed; the choice itself is made
// from the current room state.
void PortalActivatorSystem::Execute(std::vector<GameEntity*>& entities)
{
    GameContext& game = *contexts_.game;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        // The old flag goes first, so at most one portal is active, and none when the room has no
        // portal or there is no room state. A portal chosen again has its flag taken off and set
        // anew, which lets the minimum zoom be worked out again after a room load has put it to 0.
        if (GameEntity* active = game.portalActiveEntity()) active->isPortalActive(false);
        if (!game.hasRoomState()) continue;
        const auto& portals = ::ContextsExtensions::GetEntitiesWithPortalCurrentRoom(game, game.roomState().Value);
        for (GameEntity* portal : portals) {
            portal->isPortalActive(true);
            break;
        }
    }
}

// Minimum zoom.

ActivePortalCameraMinZoomCalculatorSystem::ActivePortalCameraMinZoomCalculatorSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::PortalActive())), contexts_(contexts)
{
}

void ActivePortalCameraMinZoomCalculatorSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* portal : entities) {
        GameEntity* camera = contexts_.game->mainCameraEntity();
        if (camera == nullptr) continue;
        if (!portal->hasPortal()) continue;
        const Rect area = WorldZoomRect(contexts_, *portal);
        // The view is as high as the area at half its height. An area without height
        // (a portal nobody configured) would make the limit meaningless.
        if (!(area.height > 0.0f) && !(area.height < 0.0f)) {
            // The paired comparisons catch a NaN height as well as zero, since NaN is neither
            // above nor below 0.
            Platform::Engine::Debug::LogError("Portal '" + portal->portal().PortalId +
                                              "' has a zoom area without height; the zoom limit is kept");
            continue;
        }
        if (!camera->hasCameraZoomLimit()) continue;
        // An area 6 high gives a minimum size of 3, at which the view is just as high as the area.
        // The maximum remains the one fitted to the room.
        camera->ReplaceCameraZoomLimit(area.height / 2.0f, camera->cameraZoomLimit().Maximum);
    }
}

// Tunnel view of portal transition videos.

SetPortalTransitionViewSystem::SetPortalTransitionViewSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::AllOf({GameComponentsLookup::Video,
                                                                        GameComponentsLookup::InNeedView})
                                                        .NoneOf({GameComponentsLookup::Destructed}))),
      contexts_(contexts)
{
}

bool SetPortalTransitionViewSystem::Filter(GameEntity& entity)
{
    // The collector gathers every video that needs a view; those that are not portal transitions
    // are turned away here, as are those that have since got a view.
    return entity.isInNeedView() && !entity.hasView() && entity.isPortalVideoTransition();
}

void SetPortalTransitionViewSystem::Execute(std::vector<GameEntity*>& entities)
{
    const Configs::PortalsConfig* config = FindPortalsConfig(contexts_);
    for (GameEntity* video : entities) {
        // Without an animation the tunnel sound is left out as well, so it is not heard without
        // its picture.
        if (config == nullptr || !config->PortalTransitionAnimation()) continue;
        AudioSystems::SoundFactory::AudioSoundComponent(*contexts_.game, "event:/Tunnel_Fall");
        const auto& animation = config->PortalTransitionAnimation();
        video->ReplacePoolObjectSample(animation, animation->GetParentContainer(contexts_));
    }
}

// Portal views.

PortalViewLoadSystem::PortalViewLoadSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::InNeedView())), contexts_(contexts)
{
}

bool PortalViewLoadSystem::Filter(GameEntity& entity)
{
    // Execute adds the PoolObjectSample instead of replacing it, so a portal that already has one
    // must not get through.
    return entity.hasPortal() && entity.isInNeedView() && !entity.hasView() && !entity.hasPoolObjectSample();
}

void PortalViewLoadSystem::Execute(std::vector<GameEntity*>& entities)
{
    const Configs::PortalsConfig* config = FindPortalsConfig(contexts_);
    for (GameEntity* portal : entities) {
        std::shared_ptr<Views::PortalView> view;
        if (config != nullptr) view = config->GetView(config->GetConfig(portal->portal().PortalId).ViewName);
        portal->isInNeedView(false);
        // Added even when no view was found: the null sample keeps the filter from taking the same
        // portal again at its next InNeedView.
        portal->AddPoolObjectSample(view, nullptr);
    }
}

// Progress while pinching.

ZoomToPortalProgressSystem::ZoomToPortalProgressSystem(Contexts& contexts)
    : contexts_(contexts),
      zoomData_(contexts.input->GetGroup(
          InputMatcher::AllOf({InputComponentsLookup::CameraZoomData, InputComponentsLookup::Active})))
{
}

// Runs while the zoom data is Active and reads the size the camera has at that moment; it never
// changes the size itself. Without an active portal no progress is written, and the pinch stays a
// plain zoom.
void ZoomToPortalProgressSystem::Execute()
{
    for (InputEntity* data : zoomData_.GetEntities()) {
        GameEntity* portal = contexts_.game->portalActiveEntity();
        GameEntity* camera = contexts_.game->mainCameraEntity();
        if (portal == nullptr || camera == nullptr || !portal->hasPortal()) continue;
        if (!camera->hasCameraZoomLimit() || !camera->hasCameraOrthographicSize()) continue;
        const float maximum = camera->cameraZoomLimit().Maximum;
        const float minimum = camera->cameraZoomLimit().Minimum;
        const float size = camera->cameraOrthographicSize().Value;
        // Zooming in makes the size smaller, so progress grows from maximum to minimum: with
        // limits 10 and 2, size 6 gives (6 - 10) / (2 - 10) = 0.5. Sizes beyond the limits are
        // clamped, and equal limits give 0 instead of a division by zero.
        const float progress =
            maximum == minimum ? 0.0f : std::clamp((size - maximum) / (minimum - maximum), 0.0f, 1.0f);
        // Stored before the soft centre is looked up, so the closer can finish the zoom even if
        // the camera could not be moved here.
        data->ReplaceCameraZoomPortalTransitionProgress(progress);
        const std::optional<Vector2> soft = SoftCentre(*camera);
        if (!soft) continue;
        PlaceCamera(*camera, *soft, WorldZoomRect(contexts_, *portal).center(), progress);
    }
}

// Finishing the zoom.

CameraPortalZoomTransitionCloser::CameraPortalZoomTransitionCloser(Contexts& contexts)
    : contexts_(contexts),
      progresses_(contexts.input->GetGroup(InputMatcher::CameraZoomPortalTransitionProgress()))
{
}

// Moves one step per run towards the nearer end, and only after the pinch is over. With a step of
// 0.25, a progress of 0.5 goes to 0.75, then to 1 and enters; 0.25 goes to 0 and the zoom is
// called off.
void CameraPortalZoomTransitionCloser::Execute()
{
    for (InputEntity* entity : progresses_.GetEntities()) {
        // The loop walks a list taken beforehand, and handling one entity may affect others, so
        // membership is tested again before the component is read.
        if (!progresses_.ContainsEntity(*entity)) continue;
        const InputEntity* zoomData = contexts_.input->cameraZoomDataEntity();
        if (zoomData == nullptr || zoomData->isActive()) continue;
        GameEntity* camera = contexts_.game->mainCameraEntity();
        if (camera == nullptr || !camera->hasCameraOrthographicSize()) continue;

        const float current = entity->cameraZoomPortalTransitionProgress().Value;
        // Decided from the value before the step. Exactly half counts as entering, and each later
        // step moves away from the middle, so the direction does not flip.
        const bool up = current >= 0.5f;
        const float progress = std::clamp(current + (up ? Constants::PortalCloser : -Constants::PortalCloser), 0.0f, 1.0f);
        entity->ReplaceCameraZoomPortalTransitionProgress(progress);
        if (camera->hasCameraZoomLimit()) {
            const float maximum = camera->cameraZoomLimit().Maximum;
            const float minimum = camera->cameraZoomLimit().Minimum;
            // The reverse of the sum in ZoomToPortalProgressSystem: with limits 10 and 2, a
            // progress of 0.75 gives 10 - 8 x 0.75 = 4.
            camera->ReplaceCameraOrthographicSize(maximum + (minimum - maximum) * progress);
        }
        if (up && progress >= 1.0f) {
            // Taken off before Enter, so whatever the room change sets off no longer finds a zoom
            // in progress, and the next run cannot enter a second time.
            entity->RemoveCameraZoomPortalTransitionProgress();
            Enter();
        } else if (!up && progress <= 0.0f) {
            entity->RemoveCameraZoomPortalTransitionProgress();
        }
    }
}

void CameraPortalZoomTransitionCloser::Enter()
{
    GameContext& game = *contexts_.game;
    // The room is loaded afresh; which room comes next is the story's to say.
    if (game.hasRoomState()) {
        const ::RoomState& state = game.roomState();
        // Copied because `state` refers to the very component that is replaced next. Setting the
        // same room again still counts as a change, so LoadRoomSystem and PortalActivatorSystem
        // both react.
        const std::string room = state.Value;
        game.ReplaceRoomState(room, state.RoomsType);
    }
    // This entity exists only to carry the event. The first command raises EnterToPortal from it
    // and the second destroys it by id, which is why it needs an UnsavableId beforehand; both
    // commands get the same order value.
    GameEntity& trigger = game.CreateEntity();
    const std::uint64_t id = Logic::ReactionsLogicExtentions::EnsureUnsavableId(trigger, *contexts_.services);
    const int order = Logic::LogicCommandIterator::IdentityHashCode(this);
    Logic::ReactionsLogicExtentions::TriggerGameEventCommand(contexts_, trigger, ::GameLogicEvent::EnterToPortal,
                                                             order);
    const std::array<std::uint64_t, 1> ids{id};
    Logic::ReactionsLogicExtentions::DestroyEntitiesWithIdCommand(contexts_, trigger, order, ids);
}

// Camera follows the progress.

CameraPositionZoomProgressControlSystem::CameraPositionZoomProgressControlSystem(Contexts& contexts)
    : ReactiveSystem(contexts.input->CreateCollector(InputMatcher::CameraZoomPortalTransitionProgress())),
      contexts_(contexts)
{
}

// Keeps the position in step with every change of progress, including the closer's steps, which
// set only the size. During a pinch it arrives at the same spot as ZoomToPortalProgressSystem.
void CameraPositionZoomProgressControlSystem::Execute(std::vector<InputEntity*>& entities)
{
    for (InputEntity* entity : entities) {
        GameEntity* camera = contexts_.game->mainCameraEntity();
        if (camera == nullptr) continue;
        const std::optional<Vector2> soft = SoftCentre(*camera);
        if (!soft) continue;
        GameEntity* portal = contexts_.game->portalActiveEntity();
        if (portal != nullptr && portal->hasPortal()) {
            const float progress = std::clamp(entity->cameraZoomPortalTransitionProgress().Value, 0.0f, 1.0f);
            PlaceCamera(*camera, *soft, WorldZoomRect(contexts_, *portal).center(), progress);
        } else {
            // With no portal to head for, both ends are the soft centre, so the camera rests there
            // and keeps its z.
            PlaceCamera(*camera, *soft, *soft, 0.0f);
        }
    }
}

// Blocking switches during the zoom.

CameraZoomPortalTransitionSenderSystem::CameraZoomPortalTransitionSenderSystem(Contexts& contexts)
    : contexts_(contexts),
      progresses_(contexts.input->GetGroup(InputMatcher::CameraZoomPortalTransitionProgress()))
{
}

void CameraZoomPortalTransitionSenderSystem::Execute()
{
    // Progress exists from the pinch until the closer removes it, so the camera is flagged through
    // both phases.
    if (progresses_.count() == 0) return;
    if (GameEntity* camera = contexts_.game->mainCameraEntity()) camera->isCameraInZoomTransitionProgress(true);
}

} // namespace Vorek::Systems::RoomSystems::Portals
