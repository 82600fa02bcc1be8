#pragma once

// The zoom frames' entries of the main list, run in this order right before the logic
// command executor: a finger lifted on a frame starts (or restarts) its zoom, a frame
// left idle starts by itself once no start message is shown, and a frame whose zoom
// has played to its end tells the story (ZoomFrameComplete) and is destroyed, both
// through commands the executor runs in the same frame.

#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Systems {

// Trigger: PointerUpEventId added; filter: ZoomFrame. The frame's ZoomFrame is
// replaced with IsActive true.
class ZoomFrameInteractSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit ZoomFrameInteractSystem(Contexts& contexts);

    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;
};

// Every frame, while no entity is flagged StartMessage: each zoom frame that is idle,
// not flagged SwfAnimationComplete and not Destructed gets ZoomFrame IsActive true.
class ZoomFrameActivator final : public Platform::Ecs::IExecuteSystem {
public:
    explicit ZoomFrameActivator(Contexts& contexts);

    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& zoomFrames_;
    Platform::Ecs::Group<GameEntity>& startMessages_;
};

// Trigger: SwfAnimationComplete added; filter: ZoomFrame and SwfAnimationComplete.
// Clears the flag, gives the frame an UnsavableId when it has none and queues, under
// the system's own hash, the command that raises ZoomFrameComplete for the frame and
// then the one that flags it Destructed.
class ZoomFrameCompleteSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit ZoomFrameCompleteSystem(Contexts& contexts);

    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Systems
