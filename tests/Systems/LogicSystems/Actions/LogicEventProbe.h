#pragma once

// Stands in a GameLogicSystems member that runs after the pass's events are raised
// and records every game logic event the pass sees, with the tag of the entity it
// was raised for.

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Platform/Ecs/Systems.h"
#include "support/TestWorld.h"

#include <string>
#include <tuple>
#include <vector>

namespace Vorek::Testing {

struct SeenEvent {
    int frame;
    int pass;
    GameLogicEvent type;
    std::string tag;      // the triggered entity's Tag, "" without one
    bool iteratorAnswer;  // the triggered entity is flagged LogicActionIterator
    bool operator==(const SeenEvent&) const = default;
};

class LogicEventProbe final : public Platform::Ecs::IExecuteSystem {
public:
    explicit LogicEventProbe(TestWorld& world) : world_(world) {}

    void Execute() override
    {
        GameContext& game = *world_.contexts.game;
        for (GameEntity* entity : game.GetGroup(GameMatcher::GameLogicEvent()).GetEntities()) {
            const auto& event = entity->gameLogicEvent();
            GameEntity* triggered = ContextsExtensions::GetEntityWithUnsavableId(game, event.TriggeredEntityId);
            seen.push_back({world_.frame(), world_.passInFrame(), event.EventType,
                            triggered != nullptr && triggered->hasTag() ? triggered->tag().Value : std::string(),
                            triggered != nullptr && triggered->isLogicActionIterator()});
        }
    }

    std::vector<SeenEvent> seen;

private:
    TestWorld& world_;
};

// Destroys the game entities flagged Destructed, as the game's end-of-frame cleanup
// does after the logic passes.
inline void DestroyDestructed(TestWorld& world)
{
    const auto destructed = world.contexts.game->GetGroup(GameMatcher::Destructed()).GetEntities();
    for (GameEntity* entity : std::vector<GameEntity*>(destructed.begin(), destructed.end())) entity->Destroy();
}

} // namespace Vorek::Testing
