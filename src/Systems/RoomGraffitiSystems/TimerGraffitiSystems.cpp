/*
 * Polls entity groups each frame to run down inscription timers, turn what is left of them into
 * transparency, and swap HUD entities between two texts. The inscription timer is the shared
 * state: one system lowers it or raises the next logic step, another only reads it and writes the
 * colour through SetGraffitiAlpha. The HUD texts keep their own waits and a flag for the text on
 * screen. Each loop asks the group again before it reads an entity, because handling one entity
 * can change what the others hold.
 */
#include "Systems/RoomGraffitiSystems/TimerGraffitiSystems.h"

#include "Contexts/Contexts.h"
#include "Game/GameComponentsLookup.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Engine/Engine.h"
#include "Services/UITextHud/UITextHudServices.h"

#include <algorithm>

namespace Vorek::Systems::RoomGraffitiSystems {

void SetGraffitiAlpha(GameEntity& entity, float alpha)
{
    // Edits a copy and hands it back through ReplaceColor, so the change passes through the entity
    // as a component replacement.
    Platform::Engine::Color color = entity.hasColor() ? entity.color().Value : Platform::Engine::Color::white();
    color.a = alpha;
    entity.ReplaceColor(color);
}

TimerGraffitiLogicSystem::TimerGraffitiLogicSystem(Contexts& contexts)
    : contexts_(contexts),
      timers_(contexts.game->GetGroup(GameMatcher::AllOf({GameComponentsLookup::TimerGraffitiLogic})
                                          .NoneOf({GameComponentsLookup::Destructed})))
{
}

void TimerGraffitiLogicSystem::Execute()
{
    const float deltaTime = Platform::Engine::Engine::Current().time().deltaTime();
    for (GameEntity* entity : timers_.GetEntities()) {
        if (!timers_.ContainsEntity(*entity)) continue;
        // Taken by value, since both numbers are passed to the call that replaces this very
        // component.
        const ::TimerGraffitiLogicComponent timer = entity->timerGraffitiLogic();
        // Tested before the subtraction: with 0.01 left and a frame of 0.02 the timer is stored as
        // -0.01, and the event follows in the next frame.
        if (timer.CurrentTime <= 0.0f)
            Logic::ReactionsLogicExtentions::TriggerGameLogicEvent(*entity, *contexts_.game, *contexts_.services,
                                                                   ::GameLogicEvent::GraffitiLogicNextStep);
        else
            entity->ReplaceTimerGraffitiLogic(timer.CurrentTime - deltaTime, timer.Time);
    }
}

TimerScaleProgressSystem::TimerScaleProgressSystem(Contexts& contexts)
    : timers_(contexts.game->GetGroup(GameMatcher::AllOf(
          {GameComponentsLookup::TimerGraffitiLogic, GameComponentsLookup::ScaleProgress, GameComponentsLookup::Scale})))
{
}

void TimerScaleProgressSystem::Execute()
{
    for (GameEntity* entity : timers_.GetEntities()) {
        if (!timers_.ContainsEntity(*entity)) continue;
        const ::TimerGraffitiLogicComponent& timer = entity->timerGraffitiLogic();
        // A timer at 3 of 12 gives 0.25. The clamp catches the slightly negative CurrentTime a
        // finished timer rests at, and the zero test prevents a division by zero.
        const float alpha = timer.Time == 0.0f ? 0.0f : std::clamp(timer.CurrentTime / timer.Time, 0.0f, 1.0f);
        SetGraffitiAlpha(*entity, alpha);
    }
}

TimerGraffitiText25FrameSystem::TimerGraffitiText25FrameSystem(Contexts& contexts)
    : contexts_(contexts),
      texts_(contexts.game->GetGroup(GameMatcher::AllOf({GameComponentsLookup::Text25Frame, GameComponentsLookup::Text})))
{
}

void TimerGraffitiText25FrameSystem::Execute()
{
    Platform::Engine::Engine& engine = Platform::Engine::Engine::Current();
    const float deltaTime = engine.time().deltaTime();
    for (GameEntity* entity : texts_.GetEntities()) {
        if (!texts_.ContainsEntity(*entity)) continue;
        ::Text25FrameComponent& frame = entity->text25Frame();
        // Tells which text is showing and so which of the two waits is running; the other one
        // stands still.
        if (frame.Is25Frame) {
            if (frame.time25 > 0.0f) {
                frame.time25 -= deltaTime;
                continue;
            }
            entity->ReplaceText(Services::UITextHud::Localize(contexts_, frame.OriginalKey));
            ::Text25FrameComponent& again = entity->text25Frame();
            // The component is fetched again after ReplaceText, and only the wait of the text now
            // shown is refilled. Whatever the old wait ran below zero is dropped, not carried
            // over.
            again.Is25Frame = false;
            again.time = engine.random().Range(again.timeRange.Min, again.timeRange.Max);
        } else {
            if (frame.time > 0.0f) {
                frame.time -= deltaTime;
                continue;
            }
            entity->ReplaceText(Services::UITextHud::Localize(contexts_, frame.Key25));
            ::Text25FrameComponent& again = entity->text25Frame();
            again.Is25Frame = true;
            again.time25 = engine.random().Range(again.time25Range.Min, again.time25Range.Max);
        }
    }
}

} // namespace Vorek::Systems::RoomGraffitiSystems
