// The zoom frame rig's systems, apart from its content: the two halves weigh about the
// same to compile.

#include "Services/UITextHud/ZoomFrameRig.h"

#include "Events/GameEventSystems.h"
#include "Systems/AnimationSystems/PushDestroyedViewsToPoolSystem.h"
#include "Systems/CleanupSystems/DestructedCleanups.h"
#include "Systems/CustomEventListeners/InteractableEventSystem.h"
#include "Systems/LoadViewSystem.h"
#include "Systems/LogicSystems/GameLogicCommandExecutorSystem.h"
#include "Systems/UISystems/LoadUIZoomFrameSystem.h"
#include "Systems/ZoomFrame/ZoomFrameSystems.h"

namespace ZoomFrameTesting {
namespace {

// Stands in a logic pass for a member after TriggerGameEventActionSystem and notes
// every game event entity it sees.
class GameEventRecorder final : public Vorek::Platform::Ecs::IExecuteSystem {
public:
    // Takes the frame counter and the list by reference, so the recorder always reads the rig's
    // current frame and writes straight into its list.
    GameEventRecorder(Contexts& contexts, const int& frame, std::vector<RaisedEvent>& raised)
        : events_(contexts.game->GetGroup(GameMatcher::GameLogicEvent())), frame_(frame), raised_(raised)
    {
    }
    // The events are only read, never removed, so one that is still there on the next pass is
    // added again, perhaps under the same frame number. Tests that count events have to allow for
    // that.
    void Execute() override
    {
        for (GameEntity* entity : events_.GetEntities())
            if (entity != nullptr)
                raised_.push_back({entity->gameLogicEvent().EventType, entity->gameLogicEvent().TriggeredEntityId, frame_});
    }

private:
    Vorek::Platform::Ecs::Group<GameEntity>& events_;
    const int& frame_;
    std::vector<RaisedEvent>& raised_;
};

} // namespace

void ZoomFrameRig::RecordEvents()
{
    // The named member gives up its place in the world to the recorder, and what it would have
    // done does not happen in this rig. The rig's constructor calls this before world.Start, so
    // the recorder is there when the world starts.
    world.ReplaceMember<GameEventRecorder>("ReactionsPoolLogicFeature", world.contexts, frame_, raised);
}

void ZoomFrameRig::AddSystems()
{
    Contexts& c = world.contexts;
    // The zoom frame's own systems come first, so what they ask for can be handled by the command
    // executor and the loaders further down in the same frame.
    systems.Add<Vorek::Systems::ZoomFrameInteractSystem>(c);
    systems.Add<Vorek::Systems::ZoomFrameActivator>(c);
    systems.Add<Vorek::Systems::ZoomFrameCompleteSystem>(c);
    systems.Add<Vorek::Systems::LogicSystems::GameLogicCommandExecutorSystem>(*c.services);
    // The zoom frame has a loader of its own beside the general LoadViewSystem, which serves
    // entities with a pool object sample such as the portal.
    systems.Add<Vorek::Systems::UISystems::LoadUIZoomFrameSystem>(c);
    systems.Add<Vorek::Systems::LoadViewSystem>(*c.game, *c.services, viewsRoot);
    systems.Add<Vorek::Systems::AnimationSystems::PushDestroyedViewsToPoolSystem>(*c.game, *c.services);
    systems.Add<Vorek::Systems::CleanupDestructed>(*c.game);
    // Event systems stand at the end, so listeners are told of a frame's changes after the loaders
    // have run.
    systems.Add<InteractableEventSystem>(c);
    systems.Add<ZoomFrameEventSystem>(c);
    systems.Add<OrderInLayerEventSystem>(c);
}

} // namespace ZoomFrameTesting
