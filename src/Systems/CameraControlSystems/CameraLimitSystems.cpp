/*
 * Keeps the camera's centre inside ranges derived from world rectangles and reports how far a drag
 * has pushed past an edge. The ranges are recomputed on each run because the room left for the
 * centre depends on the current view size. The hard range is written first, then read by the
 * switching step and by the clamp. Switching has to measure the position before the clamp pulls it
 * back, and the blocker clamps last, so its bounds win over the hard range.
 */
#include "Systems/CameraControlSystems/CameraLimitSystems.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameMatcher.h"

#include <limits>

namespace Vorek::Systems::CameraControlSystems {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {

// Stands for an absent bound: no finite float lies outside [-kOpen, kOpen], so Clamp returns such
// a value unchanged.
constexpr float kOpen = std::numeric_limits<float>::max();

// The lower bound wins if the bounds are crossed: Clamp(5, 8, 2) returns 8. A NaN value fails both
// tests and comes back as it is.
float Clamp(float value, float lower, float upper)
{
    if (value < lower) return lower;
    if (value > upper) return upper;
    return value;
}

// A camera without Position is measured as if it stood at the origin.
Vector2 PlanePosition(const GameEntity& camera)
{
    const Vector3 at = camera.hasPosition() ? camera.position().Value : Vector3{};
    return {at.x, at.y};
}

} // namespace

CameraMoveLimitPositionsSystem::CameraMoveLimitPositionsSystem(Contexts& contexts)
    : cameras_(contexts.game->GetGroup(
          GameMatcher::AllOf({GameComponentsLookup::DragableCamera, GameComponentsLookup::IsDragable,
                              GameComponentsLookup::CameraMoveLimit, GameComponentsLookup::CameraOrthographicSize})))
{
}

void CameraMoveLimitPositionsSystem::Execute()
{
    for (GameEntity* camera : cameras_.GetEntities()) {
        const LimitPositions range = calculator_.CalculatePositions(
            camera->cameraOrthographicSize().Value, PlanePosition(*camera), camera->cameraMoveLimit().Limit);
        camera->ReplaceCameraMoveLimitPositions(range.Minimum, range.Maximum);
    }
}

// Unlike the other camera groups here, this one does not require IsDragable, so a camera with
// TransitionProcessCamera is still measured while it cannot be dragged.
CameraStartSwitchingSystem::CameraStartSwitchingSystem(Contexts& contexts)
    : game_(*contexts.game),
      cameras_(contexts.game->GetGroup(
          GameMatcher::AllOf({GameComponentsLookup::CameraStartSwitchLimit, GameComponentsLookup::CameraOrthographicSize})
              .AnyOf({GameComponentsLookup::DragableCamera, GameComponentsLookup::TransitionProcessCamera})
              .NoneOf({GameComponentsLookup::CameraInZoomTransitionProgress})))
{
}

float CameraStartSwitchingSystem::SideProgress(float at, float soft, float hard)
{
    // Equal edges would divide by zero. Otherwise one formula serves all four sides, because on
    // the lower sides both differences are negative: soft -4, hard -6 and a camera at -5 give -1 /
    // -2 = 0.5.
    if (soft == hard) return 0.0f;
    const float progress = (at - soft) / (hard - soft);
    if (progress < 0.0f) return 0.0f;
    return progress > 1.0f ? 1.0f : progress;
}

void CameraStartSwitchingSystem::Execute()
{
    for (GameEntity* camera : cameras_.GetEntities()) {
        const Vector2 at = PlanePosition(*camera);
        const LimitPositions soft = CameraPositionsLimitPositionCalculator::CalculatePositions(
            camera->cameraOrthographicSize().Value, at, camera->cameraStartSwitchLimit().Limit);
        camera->ReplaceCameraStartSwitchLimitPositions(soft.Minimum, soft.Maximum);
        // The hard range is written only for draggable cameras, so a camera in this group may have
        // none; a default LimitPositions then stands in.
        const LimitPositions hard = camera->hasCameraMoveLimitPositions()
                                        ? LimitPositions{camera->cameraMoveLimitPositions().Minimum,
                                                         camera->cameraMoveLimitPositions().Maximum}
                                        : LimitPositions{};
        // The comparisons are strict, so a camera exactly on its soft edge counts as inside. The
        // sides are judged separately: a camera dragged into a corner can keep two processes
        // alive, such as Left and Down.
        UpdateProcess(::SwitchDirection::Left, at.x < soft.Minimum.x,
                      SideProgress(at.x, soft.Minimum.x, hard.Minimum.x));
        UpdateProcess(::SwitchDirection::Right, at.x > soft.Maximum.x,
                      SideProgress(at.x, soft.Maximum.x, hard.Maximum.x));
        UpdateProcess(::SwitchDirection::Down, at.y < soft.Minimum.y,
                      SideProgress(at.y, soft.Minimum.y, hard.Minimum.y));
        UpdateProcess(::SwitchDirection::Up, at.y > soft.Maximum.y, SideProgress(at.y, soft.Maximum.y, hard.Maximum.y));
    }
}

void CameraStartSwitchingSystem::UpdateProcess(::SwitchDirection direction, bool beyond, float progress)
{
    // The process is looked up by direction on each call and no pointer is kept, so one destroyed
    // elsewhere is simply created again while the camera stays beyond the edge.
    GameEntity* process = ContextsExtensions::GetEntityWithSwitchDirection(game_, direction);
    if (!beyond) {
        if (process != nullptr) process->Destroy();
        return;
    }
    if (process == nullptr) {
        process = &game_.CreateEntity();
        process->AddSwitchDirection(direction);
        // The component is added with a placeholder zero so that new and existing processes both
        // get their real progress from the replacement below.
        process->AddSwitchDirectionProgress(0.0f);
    }
    process->ReplaceSwitchDirectionProgress(progress);
}

CameraMoveLimitSystem::CameraMoveLimitSystem(Contexts& contexts)
    : game_(*contexts.game),
      cameras_(contexts.game->GetGroup(GameMatcher::AllOf(
          {GameComponentsLookup::DragableCamera, GameComponentsLookup::IsDragable,
           GameComponentsLookup::CameraMoveLimitPositions})))
{
}

// With x limits [-3, 3] and Right open, x = 7 stays 7 while x = -5 becomes -3; y is clamped on
// both sides as usual.
Vector3 CameraMoveLimitSystem::ClampPositionExceptDirection(Vector3 position, const LimitPositions& limits,
                                                            ::SwitchDirection open)
{
    const float left = open == ::SwitchDirection::Left ? -kOpen : limits.Minimum.x;
    const float right = open == ::SwitchDirection::Right ? kOpen : limits.Maximum.x;
    const float down = open == ::SwitchDirection::Down ? -kOpen : limits.Minimum.y;
    const float up = open == ::SwitchDirection::Up ? kOpen : limits.Maximum.y;
    return {Clamp(position.x, left, right), Clamp(position.y, down, up), position.z};
}

void CameraMoveLimitSystem::Execute()
{
    const GameEntity* roomState = game_.roomStateEntity();
    // Without a room state or a running switch the direction is None, and all four sides are
    // closed.
    const ::SwitchDirection open = roomState != nullptr && roomState->hasSwitchToDirectionTransition()
                                       ? roomState->switchToDirectionTransition().Value
                                       : ::SwitchDirection::None;
    for (GameEntity* camera : cameras_.GetEntities()) {
        if (!camera->hasPosition()) continue;
        const CameraMoveLimitPositions& range = camera->cameraMoveLimitPositions();
        const Vector3 at = camera->position().Value;
        const Vector3 clamped = ClampPositionExceptDirection(at, {range.Minimum, range.Maximum}, open);
        // Position is replaced only when the clamp changed it, so a camera already in range causes
        // no component update.
        if (clamped != at) camera->ReplacePosition(clamped);
    }
}

CameraMoveDirectionsBlockerSystem::CameraMoveDirectionsBlockerSystem(Contexts& contexts)
    : blocks_(contexts.game->GetGroup(GameMatcher::CameraBlock())),
      cameras_(contexts.game->GetGroup(GameMatcher::AllOf(
          {GameComponentsLookup::DragableCamera, GameComponentsLookup::IsDragable,
           GameComponentsLookup::CameraBlockLimit})))
{
}

Vector3 CameraMoveDirectionsBlockerSystem::ClampPositionsByBlockDirections(Vector3 position,
                                                                           const CameraBlockComponent& block,
                                                                           const CameraBlockLimitComponent& limit)
{
    // Without a list of directions nothing is blocked, and bounds_ is not touched.
    if (!block.BlockDirections) return position;
    const auto at = [this](::SwitchDirection direction) -> float& {
        return bounds_[static_cast<std::size_t>(direction)];
    };
    // bounds_ outlives the call, so without this reset a side closed for an earlier block or
    // another camera would still be closed now.
    at(::SwitchDirection::Left) = -kOpen;
    at(::SwitchDirection::Right) = kOpen;
    at(::SwitchDirection::Up) = kOpen;
    at(::SwitchDirection::Down) = -kOpen;
    for (const ::SwitchDirection direction : *block.BlockDirections) {
        switch (direction) {
        case ::SwitchDirection::Right:
            // With only Right blocked and a maximum x of 4, a camera at x = 6 is put at 4, while
            // one at x = -9 stays, because the left bound is still open.
            at(::SwitchDirection::Right) = limit.Maximum.x;
            break;
        case ::SwitchDirection::Left:
            at(::SwitchDirection::Left) = limit.Minimum.x;
            break;
        case ::SwitchDirection::Up:
            at(::SwitchDirection::Down) = limit.Minimum.y;
            break;
        case ::SwitchDirection::Down:
            at(::SwitchDirection::Up) = limit.Maximum.y;
            break;
        // None names no side and leaves the bounds as they are.
        default:
            break;
        }
    }
    return {Clamp(position.x, at(::SwitchDirection::Left), at(::SwitchDirection::Right)),
            Clamp(position.y, at(::SwitchDirection::Down), at(::SwitchDirection::Up)), position.z};
}

void CameraMoveDirectionsBlockerSystem::Execute()
{
    const GameEntity* blockEntity = blocks_.GetSingleEntity();
    if (blockEntity == nullptr) return;
    // One block applies to all cameras of the group, while each camera is held to its own
    // CameraBlockLimit; a camera without that component is not in the group.
    const CameraBlockComponent& block = blockEntity->cameraBlock();
    for (GameEntity* camera : cameras_.GetEntities()) {
        if (!camera->hasPosition()) continue;
        const Vector3 at = camera->position().Value;
        const Vector3 clamped = ClampPositionsByBlockDirections(at, block, camera->cameraBlockLimit());
        if (clamped != at) camera->ReplacePosition(clamped);
    }
}

} // namespace Vorek::Systems::CameraControlSystems
