/*
 * Assembles the trigger systems into one feature. Two constructor shapes occur: some systems take
 * the whole Contexts, the others just the game and services contexts, so a system added here must
 * be given the arguments its own constructor expects.
 */
#include "Systems/LogicSystems/ReactionsPool/Triggers/LogicReactionTriggerSystems.h"

#include "Contexts/Contexts.h"
#include "Systems/LogicSystems/ReactionsPool/Triggers/EventTriggerBaseSystem.h"
#include "Systems/LogicSystems/ReactionsPool/Triggers/FireRoomStateTriggerEventSystem.h"
#include "Systems/LogicSystems/ReactionsPool/Triggers/RoomScreenPullTriggerSystem.h"
#include "Systems/LogicSystems/ReactionsPool/Triggers/RoomStateObservedChangeTriggerSystem.h"

namespace Vorek::Systems::LogicSystems {

LogicReactionTriggerSystems::LogicReactionTriggerSystems(Contexts& contexts) : Feature("LogicReactionTriggerSystems")
{
    GameContext& game = *contexts.game;
    ServicesContext& services = *contexts.services;
    Add<RoomScreenPullTriggerSystem>(contexts);
    // Stands ahead of RoomStateObservedChangeTriggerSystem, which collects the same component, so
    // for one room change RoomTriggerEvent is raised before RoomStateChanged.
    Add<FireRoomStateTriggerEventSystem>(contexts);
    Add<ShakeEventTriggerSystem>(game, services);
    Add<TapEventTriggerSystem>(game, services);
    Add<RoomStateObservedChangeTriggerSystem>(contexts);
    Add<RubEventTriggerSystem>(game, services);
    Add<SwipeEventTriggerSystem>(game, services);
    Add<MultitapEventTriggerSystem>(game, services);
    Add<MultiswipeEventTriggerSystem>(game, services);
    Add<GameLogicEventsTriggerSystem>(game, services);
}

} // namespace Vorek::Systems::LogicSystems
