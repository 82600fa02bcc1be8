/*
 * Supplies the group and the per-entity action for each end-of-frame cleanup; the walk itself is
 * in GroupCleanupSystem. Each constructor picks the entities through a matcher, and Clean then
 * undoes what made the entity match, so a second pass would find nothing left to do.
 */
#include "Systems/CleanupSystems/FrameFlagCleanups.h"

#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Input/InputContext.h"
#include "Input/InputEntity.h"
#include "Input/InputMatcher.h"

namespace Vorek::Systems {

CleanupNewBodyPartComponent::CleanupNewBodyPartComponent(GameContext& gameContext)
    : GroupCleanupSystem(gameContext.GetGroup(GameMatcher::NewBodyPart()))
{
}

// Clearing the flag takes the entity out of the group being cleaned, which is fine because the
// base class walks a snapshot.
void CleanupNewBodyPartComponent::Clean(GameEntity& entity) { entity.isNewBodyPart(false); }

CleanupCheckBodyParts::CleanupCheckBodyParts(GameContext& gameContext)
    : GroupCleanupSystem(gameContext.GetGroup(GameMatcher::CheckBodyParts()))
{
}

void CleanupCheckBodyParts::Clean(GameEntity& entity) { entity.isCheckBodyParts(false); }

// The exclusion belongs in the matcher, since Clean destroys whatever it is given: a touch with
// StorageTouch lives on into the next frame.
CleanupInputTouchesSystem::CleanupInputTouchesSystem(InputContext& inputContext)
    : GroupCleanupSystem(inputContext.GetGroup(InputMatcher::Touch().NoneOf({&InputMatcher::StorageTouch()})))
{
}

void CleanupInputTouchesSystem::Clean(InputEntity& entity) { entity.Destroy(); }

CleanupActionProcessingTag::CleanupActionProcessingTag(GameContext& gameContext)
    : GroupCleanupSystem(gameContext.GetGroup(GameMatcher::ActionProcessingTag()))
{
}

// This one is removed as a component rather than set to false; the base class has just checked
// that the entity is still in the group, so the tag is there to remove.
void CleanupActionProcessingTag::Clean(GameEntity& entity) { entity.RemoveActionProcessingTag(); }

CleanupUpdateViewEventsSystem::CleanupUpdateViewEventsSystem(GameContext& gameContext)
    : GroupCleanupSystem(gameContext.GetGroup(GameMatcher::UpdateViewEvent()))
{
}

void CleanupUpdateViewEventsSystem::Clean(GameEntity& entity) { entity.isUpdateViewEvent(false); }

CleanupTouched::CleanupTouched(GameContext& gameContext)
    : GroupCleanupSystem(gameContext.GetGroup(GameMatcher::Touched()))
{
}

void CleanupTouched::Clean(GameEntity& entity) { entity.isTouched(false); }

CleanupCameraInZoomTransitionProgressSystem::CleanupCameraInZoomTransitionProgressSystem(GameContext& gameContext)
    : GroupCleanupSystem(gameContext.GetGroup(GameMatcher::CameraInZoomTransitionProgress()))
{
}

void CleanupCameraInZoomTransitionProgressSystem::Clean(GameEntity& entity)
{
    entity.isCameraInZoomTransitionProgress(false);
}

} // namespace Vorek::Systems
