/*
 * Raises PullScreenEvent for switch processes that have progressed far enough while an observer
 * exists. Observers act purely as a gate: the event is raised on the process, and SwitchEventFired
 * on that process keeps later passes from raising it again.
 */
#include "Systems/LogicSystems/ReactionsPool/Triggers/RoomScreenPullTriggerSystem.h"

#include "Contexts/Contexts.h"
#include "Logic/ReactionsLogicExtentions.h"

namespace Vorek::Systems::LogicSystems {

RoomScreenPullTriggerSystem::RoomScreenPullTriggerSystem(Contexts& contexts)
    : game_(*contexts.game), services_(*contexts.services),
      observers_(contexts.game->GetGroup(GameMatcher::AllOf({GameComponentsLookup::RoomScreenPullObserver})
                                             .NoneOf({GameComponentsLookup::Destructed}))),
      switches_(contexts.game->GetGroup(
          GameMatcher::AllOf({GameComponentsLookup::SwitchDirection, GameComponentsLookup::SwitchDirectionProgress})
              .NoneOf({GameComponentsLookup::Destructed})))
{
}

void RoomScreenPullTriggerSystem::Execute()
{
    if (observers_.count() == 0) return;
    for ([[maybe_unused]] GameEntity* observer : observers_.GetEntities()) {
        for (GameEntity* process : switches_.GetEntities()) {
            // The threshold itself counts: with PullThreshold at 0.3f, a progress of 0.29 is
            // skipped and 0.3f fires.
            if (process->switchDirectionProgress().Value < PullThreshold || process->isSwitchEventFired()) continue;
            Logic::ReactionsLogicExtentions::TriggerGameLogicEvent(*process, game_, services_,
                                                                   GameLogicEvent::PullScreenEvent);
            // With two observers the inner loop runs twice, and this flag makes the second run
            // skip the process.
            process->isSwitchEventFired(true);
        }
    }
}

} // namespace Vorek::Systems::LogicSystems
