/*
 * Keeps two indicator entities in step with the events in the game context. Each control system
 * edits a shared map from event entity to direction in place and then replaces the indicator
 * component with the same map, which is how other systems hear of the change. Systems talk to each
 * other only through components: removing an event makes the control system erase its entry, and
 * replacing the something-here indicator lets the next system see an empty map. Both camera
 * systems share one helper.
 */
#include "Systems/UISystems/SomethingIndicators/SomethingIndicatorSystems.h"

#include "Configs/Rooms/RoomsConfig.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameContext.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

#include <memory>

namespace Vorek::Systems::UISystems::SomethingIndicators {

using Platform::Ecs::Added;
using Platform::Ecs::AddedOrRemoved;
using Directions = Platform::Core::OrderedMap<::GameEntity*, ::RoomDirection>;

namespace {

// The indicator entity of either kind, as the data model has it: an empty map, at
// the origin, with the rooms configuration's view template, drawn in the indicators'
// sorting group, opaque white and coloured as gestures.
GameEntity& CreateIndicator(GameContext& game, const std::shared_ptr<::IPoolObject>& view, bool here)
{
    // Each new indicator gets its own map. The control systems later fetch this same pointer from
    // the component and edit the map through it.
    auto directions = std::make_shared<Directions>();
    GameEntity& indicator =
        here ? game.SetSomethingHereIndicator(directions) : game.SetSomethingAboveIndicator(directions);
    indicator.AddPosition({0.0f, 0.0f, 0.0f});
    indicator.AddPoolObjectSample(view, nullptr);
    indicator.AddOrderInLayer(0, 0);
    indicator.AddSortingGroupMember(Constants::SortingOrder::SomethingIndicatorDefaultSortingGroup);
    indicator.AddColor({1.0f, 1.0f, 1.0f, 1.0f});
    indicator.AddColorMapUnit(::ColorUnit::Gestures, false);
    return indicator;
}

// Does nothing without a main camera that has a position, so the indicators then stay where they
// were last put.
void FollowCamera(GameContext& game, Platform::Ecs::Group<GameEntity>& indicators)
{
    const GameEntity* camera = game.mainCameraEntity();
    if (camera == nullptr || !camera->hasPosition()) return;
    const Platform::Engine::Vector3 at = camera->position().Value;
    for (GameEntity* indicator : indicators.GetEntities()) {
        // Membership is tested again at each step, so an entity that left the group while the loop
        // was running is skipped.
        if (!indicators.ContainsEntity(*indicator)) continue;
        // The camera's own depth is ignored: a camera at (3, 5, -10) puts the indicator at (3, 5,
        // 10).
        indicator->ReplacePosition({at.x, at.y, 10.0f});
    }
}

} // namespace

// Arrival in the event room.

RemoveSomethingHereIndicatorOnTargetRoom::RemoveSomethingHereIndicatorOnTargetRoom(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(
          {Added(GameMatcher::SomethingHereEvent()), Added(GameMatcher::RoomState())})),
      contexts_(contexts)
{
}

// The collected entities only say that something changed. The matches are looked up afresh by room
// name, because a room change collects the room state's entity and not the events concerned.
void RemoveSomethingHereIndicatorOnTargetRoom::Execute(std::vector<GameEntity*>&)
{
    GameContext& game = *contexts_.game;
    if (!game.hasRoomState()) return;
    const std::string room = game.roomState().Value;
    // The matches are copied to a vector before the loop, since removing the event changes which
    // entities the lookup matches.
    for (GameEntity* entity : ::ContextsExtensions::GetEntitiesWithSomethingHereEvent(game, room).ToVector())
        entity->RemoveSomethingHereEvent();
}

// Something-here directions.

SomethingHereControlSystem::SomethingHereControlSystem(Contexts& contexts, const Configs::RoomsConfig* roomsConfig)
    : ReactiveSystem(contexts.game->CreateCollector({AddedOrRemoved(GameMatcher::SomethingHereEvent())})),
      contexts_(contexts), roomsConfig_(roomsConfig)
{
}

void SomethingHereControlSystem::Execute(std::vector<GameEntity*>& entities)
{
    GameContext& game = *contexts_.game;
    for (GameEntity* entity : entities) {
        // The event is gone, so only the entry keyed by this entity's pointer has to go. Without
        // an indicator there is no entry to erase.
        if (!entity->hasSomethingHereEvent()) {
            if (!game.hasSomethingHereIndicator()) continue;
            const auto directions = game.somethingHereIndicator().Directions;
            directions->erase(entity);
            // The map was edited in place, so this replace is what announces the change and lets
            // an emptied indicator be found.
            game.ReplaceSomethingHereIndicator(directions);
            continue;
        }
        ::RoomDirection direction = ::RoomDirection::Right;
        // Right stands when there is no configuration, no distance calculator or no current room
        // to measure from.
        if (roomsConfig_ != nullptr && roomsConfig_->distanceCalculator && game.hasRoomState()) {
            const ::RoomState& state = game.roomState();
            direction = roomsConfig_->DistanceCalculator()
                            .GetDistancesInfo(state.Value, entity->somethingHereEvent().EventRoom, state.RoomsType)
                            .GetMinimumDirection();
        }
        if (!game.hasSomethingHereIndicator())
            CreateIndicator(game, roomsConfig_ != nullptr ? roomsConfig_->SomethingHereEventView : nullptr, true);
        const auto directions = game.somethingHereIndicator().Directions;
        const auto found = directions->find(entity);
        // An unchanged direction causes no replace, so systems reacting to the indicator are not
        // woken for nothing.
        if (found != directions->end() && found->second == direction) continue;
        directions->insert_or_assign(entity, direction);
        game.ReplaceSomethingHereIndicator(directions);
    }
}

// Empty something-here indicator.

DestroyEmptySomethingEventDictionaryIndicatorSystem::DestroyEmptySomethingEventDictionaryIndicatorSystem(
    Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::SomethingHereIndicator()))
{
}

void DestroyEmptySomethingEventDictionaryIndicatorSystem::Execute(std::vector<GameEntity*>& entities)
{
    // The component is tested again because a collected entity may have lost it before this runs.
    // The map pointer itself must not be null.
    for (GameEntity* indicator : entities)
        if (indicator->hasSomethingHereIndicator() && indicator->somethingHereIndicator().Directions->empty())
            indicator->isDestructed(true);
}

BindSomethingHereIndicatorToCamera::BindSomethingHereIndicatorToCamera(Contexts& contexts)
    : contexts_(contexts), indicators_(contexts.game->GetGroup(GameMatcher::SomethingHereIndicator()))
{
}

void BindSomethingHereIndicatorToCamera::Execute() { FollowCamera(*contexts_.game, indicators_); }

// Something-above timer.

SomethingAboveEventTimer::SomethingAboveEventTimer(Contexts& contexts)
    : events_(contexts.game->GetGroup(GameMatcher::SomethingAboveEvent()))
{
}

void SomethingAboveEventTimer::Execute()
{
    // Without a current engine the frame time counts as 0, so timers stand still, though one
    // already at or below 0 still gets its entity flagged.
    const float deltaTime =
        Platform::Engine::Engine::HasCurrent() ? Platform::Engine::Engine::Current().time().deltaTime() : 0.0f;
    for (GameEntity* entity : events_.GetEntities()) {
        if (!events_.ContainsEntity(*entity)) continue;
        const ::SomethingAboveEventComponent& event = entity->somethingAboveEvent();
        // With a timer of 0.5 and frames of 0.2 the values are 0.3, 0.1 and -0.1, and the third
        // frame flags the entity. The new value is stored before the test, so listeners can see a
        // negative timer.
        const float timer = event.Timer - deltaTime;
        entity->ReplaceSomethingAboveEvent(event.Direction, timer);
        if (timer <= 0.0f) entity->isDestructed(true);
    }
}

// Something-above directions.

SomethingAboveControlSystem::SomethingAboveControlSystem(Contexts& contexts, const Configs::RoomsConfig* roomsConfig)
    : ReactiveSystem(contexts.game->CreateCollector({AddedOrRemoved(GameMatcher::SomethingAboveEvent())})),
      contexts_(contexts), roomsConfig_(roomsConfig)
{
}

void SomethingAboveControlSystem::Execute(std::vector<GameEntity*>& entities)
{
    GameContext& game = *contexts_.game;
    for (GameEntity* entity : entities) {
        if (!entity->hasSomethingAboveEvent()) {
            // Unlike the something-here indicator, this one is kept when its last entry goes: the
            // emptied map is simply announced.
            if (!game.hasSomethingAboveIndicator()) continue;
            const auto directions = game.somethingAboveIndicator().Directions;
            directions->erase(entity);
            game.ReplaceSomethingAboveIndicator(directions);
            continue;
        }
        if (!game.hasSomethingAboveIndicator())
            CreateIndicator(game, roomsConfig_ != nullptr ? roomsConfig_->SomethingAboveEventView : nullptr, false);
        const ::RoomDirection direction = entity->somethingAboveEvent().Direction;
        const auto directions = game.somethingAboveIndicator().Directions;
        const auto found = directions->find(entity);
        // The timer system replaces every event each frame, so this system is collected
        // constantly. Without this test the indicator would be replaced just as often although no
        // direction had changed.
        if (found != directions->end() && found->second == direction) continue;
        directions->insert_or_assign(entity, direction);
        game.ReplaceSomethingAboveIndicator(directions);
    }
}

BindSomethingAboveIndicatorToCamera::BindSomethingAboveIndicatorToCamera(Contexts& contexts)
    : contexts_(contexts), indicators_(contexts.game->GetGroup(GameMatcher::SomethingAboveIndicator()))
{
}

void BindSomethingAboveIndicatorToCamera::Execute() { FollowCamera(*contexts_.game, indicators_); }

} // namespace Vorek::Systems::UISystems::SomethingIndicators
