// The video rig's systems, apart from its content: the two halves weigh about the same
// to compile.

#include "Views/Video/VideoRig.h"

#include "Events/GameEventSystems.h"
#include "Game/GameMatcher.h"
#include "Systems/AnimationSystems/PushDestroyedViewsToPoolSystem.h"
#include "Systems/CleanupSystems/DestructedCleanups.h"
#include "Systems/CleanupSystems/FrameFlagCleanups.h"
#include "Systems/LoadViewSystem.h"
#include "Systems/LogicSystems/GameLogicCommandExecutorSystem.h"
#include "Systems/VideoSystems/FaceFlashes/FaceFlashesSystems.h"

namespace VideoTesting {
namespace {

// Copies the game events it finds into the rig's list without consuming them, so an event entity
// that lives through two passes is noted twice.
class GameEventRecorder final : public Vorek::Platform::Ecs::IExecuteSystem {
public:
    GameEventRecorder(Contexts& contexts, const int& frame, std::vector<RaisedEvent>& raised)
        : events_(contexts.game->GetGroup(GameMatcher::GameLogicEvent())), frame_(frame), raised_(raised)
    {
    }
    void Execute() override
    {
        for (GameEntity* entity : events_.GetEntities())
            raised_.push_back({entity->gameLogicEvent().EventType, entity->gameLogicEvent().TriggeredEntityId, frame_});
    }

private:
    Vorek::Platform::Ecs::Group<GameEntity>& events_;
    // A reference, not a copy: the rig raises its counter on each Frame, and the recorder has to
    // see the current value.
    const int& frame_;
    std::vector<RaisedEvent>& raised_;
};

} // namespace

void VideoRig::RecordEvents()
{
    // The recorder takes the place of the named member in the world's systems, which therefore
    // does not run in this rig. It keeps references to frame_ and raised, so both must live as
    // long as the world uses it.
    world.ReplaceMember<GameEventRecorder>("ReactionsPoolLogicFeature", world.contexts, frame_, raised);
}

void VideoRig::AddSystems()
{
    Contexts& c = world.contexts;
    // Systems that can ask for views stand ahead of the one that loads them, and the event systems
    // come last, so listeners hear of a frame's changes after its views are loaded.
    systems.Add<FaceFlashesFeature>(c);
    systems.Add<Vorek::Systems::LogicSystems::GameLogicCommandExecutorSystem>(*c.services);
    systems.Add<Vorek::Systems::LoadViewSystem>(*c.game, *c.services, viewsRoot);
    systems.Add<Vorek::Systems::AnimationSystems::PushDestroyedViewsToPoolSystem>(*c.game, *c.services);
    systems.Add<Vorek::Systems::CleanupDestructed>(*c.game);
    systems.Add<Vorek::Systems::CleanupUpdateViewEventsSystem>(*c.game);
    systems.Add<UpdateViewEventEventSystem>(c);
    systems.Add<OrderInLayerEventSystem>(c);
    systems.Add<ColorEventSystem>(c);
    systems.Add<TextEventSystem>(c);
    systems.Add<VorekReactionSpeedIndicatorEventSystem>(c);
}

} // namespace VideoTesting
