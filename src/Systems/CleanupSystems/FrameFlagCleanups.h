#pragma once

// The end-of-frame cleanups that take one transient component off every entity
// that holds it, and the one that destroys the frame's touches.

#include "Systems/CleanupSystems/GroupCleanupSystem.h"

class GameContext;
class GameEntity;
class InputContext;
class InputEntity;

namespace Vorek::Systems {

// Clears NewBodyPart.
class CleanupNewBodyPartComponent final : public GroupCleanupSystem<GameEntity> {
public:
    explicit CleanupNewBodyPartComponent(GameContext& gameContext);

protected:
    void Clean(GameEntity& entity) override;
};

// Clears CheckBodyParts.
class CleanupCheckBodyParts final : public GroupCleanupSystem<GameEntity> {
public:
    explicit CleanupCheckBodyParts(GameContext& gameContext);

protected:
    void Clean(GameEntity& entity) override;
};

// Destroys the frame's touches: the input entities with Touch that are not stored
// (StorageTouch).
class CleanupInputTouchesSystem final : public GroupCleanupSystem<InputEntity> {
public:
    explicit CleanupInputTouchesSystem(InputContext& inputContext);

protected:
    void Clean(InputEntity& entity) override;
};

// Removes ActionProcessingTag: a processing tag names its entity for one frame.
class CleanupActionProcessingTag final : public GroupCleanupSystem<GameEntity> {
public:
    explicit CleanupActionProcessingTag(GameContext& gameContext);

protected:
    void Clean(GameEntity& entity) override;
};

// Clears UpdateViewEvent, after the view-event systems of the frame have seen it.
class CleanupUpdateViewEventsSystem final : public GroupCleanupSystem<GameEntity> {
public:
    explicit CleanupUpdateViewEventsSystem(GameContext& gameContext);

protected:
    void Clean(GameEntity& entity) override;
};

// Clears Touched.
class CleanupTouched final : public GroupCleanupSystem<GameEntity> {
public:
    explicit CleanupTouched(GameContext& gameContext);

protected:
    void Clean(GameEntity& entity) override;
};

// Clears CameraInZoomTransitionProgress.
class CleanupCameraInZoomTransitionProgressSystem final : public GroupCleanupSystem<GameEntity> {
public:
    explicit CleanupCameraInZoomTransitionProgressSystem(GameContext& gameContext);

protected:
    void Clean(GameEntity& entity) override;
};

} // namespace Vorek::Systems
