/*
 * Moves a zoom frame from idle to playing to finished through its ZoomFrame component and the
 * SwfAnimationComplete flag. Two systems can set it playing, one on a touch and one by itself, and
 * the third reacts to the flag and queues the commands that end the frame.
 */
#include "Systems/ZoomFrame/ZoomFrameSystems.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"

#include <cstdint>
#include <span>

namespace Vorek::Systems {

ZoomFrameInteractSystem::ZoomFrameInteractSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::PointerUpEventId()))
{
}

bool ZoomFrameInteractSystem::Filter(GameEntity& entity) { return entity.hasZoomFrame(); }

void ZoomFrameInteractSystem::Execute(std::vector<GameEntity*>& entities)
{
    // The component is replaced even when the frame is already active; that replacement is what
    // restarts a running zoom.
    for (GameEntity* entity : entities) entity->ReplaceZoomFrame(true);
}

ZoomFrameActivator::ZoomFrameActivator(Contexts& contexts)
    : zoomFrames_(contexts.game->GetGroup(GameMatcher::ZoomFrame())),
      startMessages_(contexts.game->GetGroup(GameMatcher::StartMessage()))
{
}

void ZoomFrameActivator::Execute()
{
    // A single start message holds back all idle frames, but not a touch, which the system above
    // handles without this check.
    if (startMessages_.count() > 0) return;
    for (GameEntity* entity : zoomFrames_.GetEntities()) {
        if (entity == nullptr || !entity->hasZoomFrame()) continue;
        // An active frame is passed over, since replacing its component in every frame would
        // restart the zoom again and again. A played or Destructed frame must not start anew on
        // its way out.
        if (entity->zoomFrame().IsActive || entity->isSwfAnimationComplete() || entity->isDestructed()) continue;
        entity->ReplaceZoomFrame(true);
    }
}

ZoomFrameCompleteSystem::ZoomFrameCompleteSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::SwfAnimationComplete())), contexts_(contexts)
{
}

bool ZoomFrameCompleteSystem::Filter(GameEntity& entity)
{
    // The flag is tested again because it may have been cleared after the entity was collected.
    return entity.hasZoomFrame() && entity.isSwfAnimationComplete();
}

void ZoomFrameCompleteSystem::Execute(std::vector<GameEntity*>& entities)
{
    using Logic::ReactionsLogicExtentions;
    const int hash = Logic::LogicCommandIterator::IdentityHashCode(this);
    for (GameEntity* entity : entities) {
        // Clearing the flag lets a later completion count as newly added and trigger this system
        // again.
        entity->isSwfAnimationComplete(false);
        const std::uint64_t id = ReactionsLogicExtentions::EnsureUnsavableId(*entity, *contexts_.services);
        LogicConfigEntity& command = ReactionsLogicExtentions::CreateHorizontalLogicCommand(contexts_, *entity, hash);
        // The event must be queued ahead of the destruction, so that the frame still exists when
        // the story hears of it. Both commands name the frame by the id ensured above.
        command.AddTriggerGameEventAction(::GameLogicEvent::ZoomFrameComplete, id);
        ReactionsLogicExtentions::DestroyEntitiesWithIdCommand(contexts_, *entity, hash,
                                                               std::span<const std::uint64_t>(&id, 1));
    }
}

} // namespace Vorek::Systems
