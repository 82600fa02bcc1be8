/*
 * Turns the presence of a watched game component into trigger entities. The base class owns the
 * loop and the group of watched entities; the derived classes differ only in the component index
 * they hand to its constructor.
 */
#include "Systems/LogicSystems/ReactionsPool/Triggers/EventTriggerBaseSystem.h"

#include "Contexts/Contexts.h"
#include "Logic/ReactionsLogicExtentions.h"

namespace Vorek::Systems::LogicSystems {

EventTriggerBaseSystem::EventTriggerBaseSystem(GameContext& game, ServicesContext& services, int watched)
    : game_(game), services_(services), watchedIndex_(watched),
      watched_(game.GetGroup(GameMatcher::AllOf({watched}).NoneOf({GameComponentsLookup::Destructed})))
{
}

// Nothing here removes the watched component, so an entity is triggered again on each call for as
// long as it stays in the group.
void EventTriggerBaseSystem::Execute()
{
    for (GameEntity* entity : watched_.GetEntities()) {
        // The id has to exist first, because the trigger refers to the entity only by id.
        const std::uint64_t id = Logic::ReactionsLogicExtentions::EnsureUnsavableId(*entity, services_);
        GameEntity& trigger = game_.CreateEntity();
        trigger.AddReactionTrigger(id);
        // The entity's own id is passed twice, and the index tells which component the lookup is
        // about.
        trigger.AddEventReactionLoockup(id, id, watchedIndex_);
        // Flagged at creation, so the trigger itself cannot count as a watched entity, whichever
        // component is watched.
        trigger.isDestructed(true);
    }
}

ShakeEventTriggerSystem::ShakeEventTriggerSystem(GameContext& game, ServicesContext& services)
    : EventTriggerBaseSystem(game, services, GameComponentsLookup::ShakedEvent)
{
}

TapEventTriggerSystem::TapEventTriggerSystem(GameContext& game, ServicesContext& services)
    : EventTriggerBaseSystem(game, services, GameComponentsLookup::Tapped)
{
}

RubEventTriggerSystem::RubEventTriggerSystem(GameContext& game, ServicesContext& services)
    : EventTriggerBaseSystem(game, services, GameComponentsLookup::RubEvent)
{
}

SwipeEventTriggerSystem::SwipeEventTriggerSystem(GameContext& game, ServicesContext& services)
    : EventTriggerBaseSystem(game, services, GameComponentsLookup::SwipeEvent)
{
}

MultitapEventTriggerSystem::MultitapEventTriggerSystem(GameContext& game, ServicesContext& services)
    : EventTriggerBaseSystem(game, services, GameComponentsLookup::MultitapEvent)
{
}

MultiswipeEventTriggerSystem::MultiswipeEventTriggerSystem(GameContext& game, ServicesContext& services)
    : EventTriggerBaseSystem(game, services, GameComponentsLookup::MultiswipeEvent)
{
}

// Watches a component that holds a collection of events, yet an entity still gets one trigger per
// call, however many events it has.
GameLogicEventsTriggerSystem::GameLogicEventsTriggerSystem(GameContext& game, ServicesContext& services)
    : EventTriggerBaseSystem(game, services, GameComponentsLookup::GameLogicEvents)
{
}

} // namespace Vorek::Systems::LogicSystems
