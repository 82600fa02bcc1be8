#include "Systems/LogicSystems/ReactionsPool/Triggers/EventTriggerBaseSystem.h"

#include "Contexts/Contexts.h"
#include "Logic/ReactionsLogicExtentions.h"

namespace Vorek::Systems::LogicSystems {

EventTriggerBaseSystem::EventTriggerBaseSystem(GameContext& game, ServicesContext& services)
    : game_(game), services_(services)
{
}

void EventTriggerBaseSystem::Execute()
{
    // Most passes have nothing to trigger: the test needs neither the subclass nor
    // the walk.
    if (group_ != nullptr && group_->count() == 0) return;
    Trigger();
}

void EventTriggerBaseSystem::Trigger()
{
    const int watched = LoockupComponentIndex();
    // The watched index is the subclass's: the group is taken on the first run.
    if (group_ == nullptr)
        group_ = &game_.GetGroup(GameMatcher::AllOf({watched}).NoneOf({GameComponentsLookup::Destructed}));
    for (GameEntity* entity : group_->GetEntities()) {
        const std::uint64_t id = Logic::ReactionsLogicExtentions::EnsureUnsavableId(*entity, services_);
        GameEntity& trigger = game_.CreateEntity();
        trigger.AddReactionTrigger(id);
        trigger.AddEventReactionLoockup(id, id, watched);
        trigger.isDestructed(true);
    }
}

int ShakeEventTriggerSystem::LoockupComponentIndex() { return GameComponentsLookup::ShakedEvent; }
int TapEventTriggerSystem::LoockupComponentIndex() { return GameComponentsLookup::Tapped; }
int RubEventTriggerSystem::LoockupComponentIndex() { return GameComponentsLookup::RubEvent; }
int SwipeEventTriggerSystem::LoockupComponentIndex() { return GameComponentsLookup::SwipeEvent; }
int MultitapEventTriggerSystem::LoockupComponentIndex() { return GameComponentsLookup::MultitapEvent; }
int MultiswipeEventTriggerSystem::LoockupComponentIndex() { return GameComponentsLookup::MultiswipeEvent; }
int GameLogicEventsTriggerSystem::LoockupComponentIndex() { return GameComponentsLookup::GameLogicEvents; }

} // namespace Vorek::Systems::LogicSystems
