/*
 * Advances the game's frame-based timers and acts on those that have run out. CountdownTimerSystem
 * holds the loop that the two systems derived from it share; they supply the group, the access to
 * the time and the finishing step. Vibrators move through their pattern's steps instead, and game
 * event timers work in two stages, with Execute raising the event and marking the entity, and
 * Cleanup destroying it.
 */
#include "Systems/Timers/FrameTimerSystems.h"

#include "Contexts/Contexts.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Engine/Engine.h"
#include "Services/Vibrator/IVibrator.h"

namespace Vorek::Systems {

namespace {

float FrameTime() { return Platform::Engine::Engine::Current().time().deltaTime(); }

} // namespace

VibratorTimerSystem::VibratorTimerSystem(ServicesContext& servicesContext)
    : vibrators_(servicesContext.GetGroup(
          ServicesMatcher::AllOf({&ServicesMatcher::Vibrator(), &ServicesMatcher::VibratorActive()})))
{
}

void VibratorTimerSystem::Execute()
{
    using Services::Vibrator::VibrationPatternPhase;
    for (ServicesEntity* entity : vibrators_.GetEntities()) {
        IVibrator* vibrator = entity->vibrator().Value.get();
        // An active vibrator without a state has nothing to count and is passed over, still
        // active.
        if (vibrator == nullptr || vibrator->State() == nullptr) continue;

        auto* state = vibrator->State();
        state->CurrentTime(state->CurrentTime() - FrameTime());
        // The step changes before the completion check below, so a pattern that ends with this
        // step is stopped in the same frame.
        if (state->CurrentTime() <= 0.0f) vibrator->NextStep();

        // The next step may bring a state of its own.
        state = vibrator->State();
        if (state != nullptr && state->Phase() == VibrationPatternPhase::Complete)
            EcsExtentions::ServicesExtentions::StopVibration(entity);
    }
}

// The group is kept by reference and must outlive the system. timeOf has to return a reference
// into the component, because Execute writes the remaining time through it.
CountdownTimerSystem::CountdownTimerSystem(Platform::Ecs::Group<GameEntity>& timers, TimeOf timeOf, Finish finish)
    : timers_(timers), timeOf_(timeOf), finish_(finish)
{
}

void CountdownTimerSystem::Execute()
{
    const float frameTime = FrameTime();
    for (GameEntity* entity : timers_.GetEntities()) {
        float& time = timeOf_(*entity);
        // Subtracted before the test, so a timer ends in the frame that brings it to zero: 0.5
        // with frames of 0.25 finishes in the second.
        time -= frameTime;
        // The finishing step removes the component that `time` refers to, so `time` must not be
        // used after this call.
        if (time <= 0.0f) finish_(*entity);
    }
}

DestructedTimerSystem::DestructedTimerSystem(GameContext& gameContext)
    : CountdownTimerSystem(
          gameContext.GetGroup(GameMatcher::Timer()), [](GameEntity& entity) -> float& { return entity.timer().Value; },
          [](GameEntity& entity) {
              // Removing the timer takes the entity out of the group; otherwise the next frame
              // would finish it again.
              entity.RemoveTimer();
              entity.isTimerComplete(true);
          })
{
}

CrossSpriteTimerSystem::CrossSpriteTimerSystem(GameContext& gameContext)
    : CountdownTimerSystem(
          gameContext.GetGroup(GameMatcher::CrossSpriteExistingTimer()),
          [](GameEntity& entity) -> float& { return entity.crossSpriteExistingTimer().Value; },
          [](GameEntity& entity) {
              entity.RemoveCrossSpriteExistingTimer();
              entity.isCrossSpriteExistingTimerComplete(true);
          })
{
}

// The base class receives only timers that are also marked complete, while timers_ holds running
// ones too.
GameLogicEventTimerSystem::GameLogicEventTimerSystem(Contexts& contexts)
    : GroupCleanupSystem(contexts.game->GetGroup(
          GameMatcher::AllOf({&GameMatcher::GameEventTimer(), &GameMatcher::GameEventTimerComplete()}))),
      contexts_(contexts),
      timers_(contexts.game->GetGroup(GameMatcher::GameEventTimer()))
{
}

void GameLogicEventTimerSystem::Execute()
{
    for (GameEntity* entity : timers_.GetEntities()) {
        // A completed timer has raised its event and goes in this frame's Cleanup.
        // One restored with the flag (saved between the two) must not raise it again.
        if (entity->isGameEventTimerComplete()) continue;

        const GameEventTimerComponent& timer = entity->gameEventTimer();
        // Tested before the subtraction, unlike the countdown above: a timer of 0.5 with frames of
        // 0.25 reaches zero in the second frame and raises its event in the third.
        if (timer.CurrentTime <= 0.0f) {
            Logic::ReactionsLogicExtentions::TriggerGameLogicEvent(*entity, *contexts_.game, *contexts_.services,
                                                                  timer.GameEvent);
            // The flag brings the entity into the group that Cleanup goes through.
            entity->isGameEventTimerComplete(true);
        } else {
            entity->ReplaceGameEventTimer(timer.CurrentTime - FrameTime(), timer.GameEvent);
        }
    }
}

// The whole entity goes, along with whatever other components it carries.
void GameLogicEventTimerSystem::Clean(GameEntity& entity) { entity.Destroy(); }

} // namespace Vorek::Systems
