/*
 * Turns gestures on inscriptions into progress, transparency, sounds and vibrations. The multitap
 * and rub systems store a new count or distance by replacing the component; that replace is
 * collected by a second system, which derives the alpha from it and sets it through SetAlpha. When
 * a phase reaches its end, RaiseNextStep sends the event that moves the inscription's logic on.
 * Rubbing and its vibration read the same touch through MovingTouch, but keep separate distances:
 * one for each inscription, and a single one in the game context for the vibration.
 */
#include "Systems/GraffitiLogicSystems/GraffitiLogicSystems.h"

#include "Configs/Logic/ComponentModifiers/EntityComponentsModifier.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Extentions/CalculationsExtensions.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Metrics/Events/GameplayMetricEvents.h"
#include "Systems/AudioSystems/SoundFactory.h"
#include "Systems/LogicSystems/MoodSystem/MoodExtentions.h"
#include "Tools/ScreenResolution.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Vorek::Systems::GraffitiLogicSystems {

using EcsExtentions::ServicesExtentions;
using Platform::Ecs::Matcher;

namespace {

// A sound of the inscriptions: one shot, played by the audio systems.
void Play(Contexts& contexts, std::string_view path)
{
    AudioSystems::SoundFactory::AudioSoundComponent(*contexts.game, std::string(path));
}


} // namespace

void SetAlpha(GameEntity& entity, float alpha)
{
    if (!entity.hasColor()) {
        Platform::Engine::Color color = Platform::Engine::Color::white();
        color.a = alpha;
        entity.AddColor(color);
        return;
    }
    // Worked on as a copy and put back with a replace, so the change goes through the entity and
    // not past it.
    Platform::Engine::Color color = entity.color().Value;
    color.a = alpha;
    entity.ReplaceColor(color);
}

void RaiseNextStep(Contexts& contexts, GameEntity& inscription)
{
    Logic::ReactionsLogicExtentions::TriggerGameLogicEvent(inscription, *contexts.game, *contexts.services,
                                                           ::GameLogicEvent::GraffitiLogicNextStep);
}

// ----- text effects -----

GraffitiEffectOnViewLoadTriggerSystem::GraffitiEffectOnViewLoadTriggerSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.game->CreateCollector(GameMatcher::AllOf({&GameMatcher::GraffitiEffect(), &GameMatcher::View()})))
{
}

// Asked again when the system runs, because an entity may have lost its effect or its view since
// it was collected.
bool GraffitiEffectOnViewLoadTriggerSystem::Filter(GameEntity& entity)
{
    return entity.hasGraffitiEffect() && entity.hasView();
}

void GraffitiEffectOnViewLoadTriggerSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        // A copy, not a reference: the replace on the next line writes the very component these
        // values come from.
        const auto effect = entity->graffitiEffect();
        entity->ReplaceGraffitiEffect(effect.EffectParams, effect.InscriptionLogic);
    }
    // A replace counts as an addition: without this the system would collect its own
    // replaces and give the effect again in every frame while it plays.
    collector().ClearCollectedEntities();
}

CompleteGraffitiEffectHandleSystem::CompleteGraffitiEffectHandleSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(
          GameMatcher::AllOf({&GameMatcher::GraffitiEffect(), &GameMatcher::CompleteTextEffect()}))),
      contexts_(contexts)
{
}

bool CompleteGraffitiEffectHandleSystem::Filter(GameEntity& entity)
{
    return entity.hasGraffitiEffect() && entity.isCompleteTextEffect();
}

void CompleteGraffitiEffectHandleSystem::Execute(std::vector<GameEntity*>& entities)
{
    // Taken once from this system, so all modifiers run in this pass get the same value.
    const int orderHash = Logic::LogicCommandIterator::IdentityHashCode(this);
    for (GameEntity* entity : entities) {
        // Held here: the modifier may replace the effect.
        const std::shared_ptr<::EntityComponentsModifier> logic = entity->graffitiEffect().InscriptionLogic;
        if (logic) logic->ExecuteLogic(*entity, contexts_, orderHash);
        // Asked again, since the modifier may already have removed the effect.
        if (entity->hasGraffitiEffect()) entity->RemoveGraffitiEffect();
    }
}

// ----- one touch -----

TapGraffitiViewLogicSystem::TapGraffitiViewLogicSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::AllOf({&GameMatcher::TapGraffitiLogic()})
                                                        .AnyOf({&GameMatcher::Tapped(), &GameMatcher::SwipeEvent(),
                                                                &GameMatcher::RubEvent()}))),
      contexts_(contexts),
      touched_(contexts.game->GetGroup(GameMatcher::AllOf({&GameMatcher::TapGraffitiLogic()})
                                           .AnyOf({&GameMatcher::Tapped(), &GameMatcher::SwipeEvent(),
                                                   &GameMatcher::RubEvent()})))
{
}

// The collector only wakes the system; the work is done on the group, which holds the inscriptions
// that still wait and still carry a gesture.
void TapGraffitiViewLogicSystem::Execute(std::vector<GameEntity*>&)
{
    const auto touched = touched_.GetEntities();
    // An inscription collected earlier may have lost its gesture or its TapGraffitiLogic by now,
    // which can leave the group empty.
    if (touched.empty()) return;
    GameEntity& first = *touched[0];
    // Ends the wait before the event is raised, so a TapGraffitiLogic given in answer to the event
    // is not taken away here. With two inscriptions touched at once, the second keeps its
    // TapGraffitiLogic.
    first.isTapGraffitiLogic(false);
    Play(contexts_, Constants::SoundEventsMap::TapGraffiti);
    ServicesExtentions::StartVibration(contexts_.services->vibratorEntity(), Constants::Vibration::TapVibrationTime);
    SetAlpha(first, 1.0f);
    RaiseNextStep(contexts_, first);
}

// Destructed inscriptions are left out, so no view is asked for one that is on its way out.
TapGraffitiViewUpdater::TapGraffitiViewUpdater(Contexts& contexts)
    : waiting_(contexts.game->GetGroup(
          GameMatcher::AllOf({&GameMatcher::TapGraffitiLogic(), &GameMatcher::Graffiti(), &GameMatcher::UIText()})
              .NoneOf({&GameMatcher::Destructed()})))
{
}

void TapGraffitiViewUpdater::Execute()
{
    for (GameEntity* entity : waiting_.GetEntities()) entity->isInNeedView(true);
}

// ----- multitap -----

ChangeTappedMultitapGraffitiLogicSystem::ChangeTappedMultitapGraffitiLogicSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Tapped())),
      contexts_(contexts),
      tapped_(contexts.game->GetGroup(
          GameMatcher::AllOf({&GameMatcher::Tapped(), &GameMatcher::MultitapGraffitiLogic()}))),
      timedHidden_(contexts.game->GetGroup(
          GameMatcher::AllOf({&GameMatcher::TimerExpandableGraffiti(), &GameMatcher::TimerGraffitiLogic()})))
{
}

// Needs an inscription with TimerGraffitiLogic; Execute checks that before the call. The order
// matters: the timer is read, then removed, and only then are the other timers restarted.
void ChangeTappedMultitapGraffitiLogicSystem::Reveal(GameEntity& inscription)
{
    // Copied because the component is removed below, while its values are still needed for the
    // metric.
    const ::TimerGraffitiLogicComponent timer = inscription.timerGraffitiLogic();
    const std::string key = inscription.hasLocalizationKey() ? inscription.localizationKey().Key : std::string();
    // A restarted timer has CurrentTime equal to Time, so the difference is the time already used:
    // with Time 10 and CurrentTime 4 the metric gets 6. An inscription without a localization key
    // is reported with an empty one.
    Extentions::CalculationsExtensions::SendMetricEvent(
        *contexts_.calculations,
        std::make_shared<Metrics::Events::HiddenInscriptions>(key, false, timer.Time - timer.CurrentTime));
    // Removing the timer and the expandable flag takes this inscription out of timedHidden_, so
    // the loop below does not give it a new timer.
    inscription.RemoveTimerGraffitiLogic();
    inscription.isTimerExpandableGraffiti(false);
    // Together with the check in Execute, this flag keeps an inscription from being revealed a
    // second time, even if it is given a timer again.
    inscription.isMultitapGraffitiReveal(true);
    // The group's membership does not change here, as each timer is replaced by a full one and not
    // removed.
    for (GameEntity* other : timedHidden_.GetEntities()) {
        const float time = other->timerGraffitiLogic().Time;
        other->ReplaceTimerGraffitiLogic(time, time);
    }
    Play(contexts_, Constants::SoundEventsMap::HiddenInscriptionReveal);
    if (GameEntity* vorek = contexts_.game->vorekStateEntity()) {
        const ::MoodPointsSet* points = MoodExtentions::MoodPoints(contexts_);
        // The command names its target by id, so the entity must have one before the command is
        // made.
        const std::uint64_t vorekId = Logic::ReactionsLogicExtentions::EnsureUnsavableId(*vorek, *contexts_.services);
        // Without a set of mood points the command is still created, with a change of 0.
        contexts_.logicConfig->CreateEntity().AddChangeMoodParamCommand(
            points != nullptr ? points->GraffitiFound : 0.0f, GameComponentsLookup::Love, vorekId);
    }
    // The timer sounds are found as children through the inscription's id; without an id there is
    // no parent to look them up by.
    if (inscription.hasUnsavableId()) {
        // Copied: the sounds change while they are walked.
        const auto children = ::ContextsExtensions::GetEntitiesWithUnsavableParentId(*contexts_.game,
                                                                                     inscription.unsavableId().Value);
        std::vector<GameEntity*> sounds(children.begin(), children.end());
        for (GameEntity* sound : sounds)
            if (sound->hasHiddenInscriptionTimerSound()) sound->isStopSound(true);
    }
}

void ChangeTappedMultitapGraffitiLogicSystem::Execute(std::vector<GameEntity*>&)
{
    for (GameEntity* inscription : tapped_.GetEntities()) {
        // A copy, because the replace below overwrites the component while Sign and
        // FullViewTapsCount are read again after it.
        const ::MultitapGraffitiLogicComponent multitap = inscription->multitapGraffitiLogic();
        // The upper bound is kept at 0 or more, since std::clamp needs its low bound not above its
        // high one. With a full count of 3 and Sign 1, a tap at 2 gives 3, and a further tap gives
        // 4, cut back to 3.
        const int taps = std::clamp(multitap.CurrentTaps + multitap.Sign, 0, std::max(multitap.FullViewTapsCount, 0));
        inscription->ReplaceMultitapGraffitiLogic(multitap.FullViewTapsCount, taps, multitap.Sign);
        if (inscription->hasTimerGraffitiLogic() && !inscription->isMultitapGraffitiReveal()) Reveal(*inscription);
        ServicesExtentions::StartVibration(contexts_.services->vibratorEntity(),
                                           Constants::Vibration::TapVibrationTime);
        Play(contexts_, Constants::SoundEventsMap::HiddenInscriptionTap);
        // The end depends on the direction: counting up it is the full count, counting down it is
        // 0. With Sign -1 a tap at 1 gives 0 and raises the event; with Sign 0 no tap does.
        if ((multitap.Sign > 0 && taps == multitap.FullViewTapsCount) || (multitap.Sign < 0 && taps == 0))
            RaiseNextStep(contexts_, *inscription);
    }
}

MultitapGraffitiLogicSystem::MultitapGraffitiLogicSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::MultitapGraffitiLogic()))
{
}

// The component may have been removed after the entity was collected, and Execute reads it without
// asking.
bool MultitapGraffitiLogicSystem::Filter(GameEntity& entity) { return entity.hasMultitapGraffitiLogic(); }

void MultitapGraffitiLogicSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        // A reference is enough here: SetAlpha changes only Color, so the component stays in
        // place.
        const ::MultitapGraffitiLogicComponent& multitap = entity->multitapGraffitiLogic();
        // Both counts are made floats before the division, as an integer division would give 0
        // until the last tap: 1 of 4 taps gives 0.25. The test for a positive count also keeps the
        // division away from 0.
        const float alpha = multitap.FullViewTapsCount > 0 ? static_cast<float>(multitap.CurrentTaps) /
                                                                 static_cast<float>(multitap.FullViewTapsCount)
                                                           : 0.0f;
        SetAlpha(*entity, alpha);
    }
}

// ----- rub -----

const InputEntity* MovingTouch(Contexts& contexts, GameEntity& inscription)
{
    // The inscription must have PointerMoveEventId; the callers take theirs from groups that
    // require it.
    const InputEntity* touch =
        ::ContextsExtensions::GetEntityWithStorageTouch(*contexts.input, inscription.pointerMoveEventId().Value);
    // A touch without a movement delta is treated like a missing one, so callers need only one
    // null check before TravelInches.
    return touch != nullptr && touch->hasEventDeltaPosition() ? touch : nullptr;
}

// Dividing the pixels by the dots per inch makes a rub equally long on coarse and dense screens:
// 80 pixels at 400 dpi are 0.2 inches. The touch must have EventDeltaPosition, which MovingTouch
// makes sure of.
float TravelInches(const InputEntity& touch)
{
    return touch.eventDeltaPosition().Value.magnitude() / Tools::ScreenResolution::Dpi();
}

ChangeRubbedGraffitiLogicSystem::ChangeRubbedGraffitiLogicSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::PointerMoveEventId())),
      contexts_(contexts),
      rubbed_(contexts.game->GetGroup(
          GameMatcher::AllOf({&GameMatcher::PointerMoveEventId(), &GameMatcher::RubGraffitiLogic()})))
{
}

void ChangeRubbedGraffitiLogicSystem::Execute(std::vector<GameEntity*>&)
{
    for (GameEntity* inscription : rubbed_.GetEntities()) {
        const InputEntity* touch = MovingTouch(contexts_, *inscription);
        if (touch == nullptr) continue;
        const ::RubGraffitiLogicComponent rub = inscription->rubGraffitiLogic();
        // The distance grows whichever way Sing points; Sing matters only for the alpha. With 0.9
        // of 1 inch rubbed, a move of 0.2 gives 1.1, cut to 1, and the event is raised.
        const float distance =
            std::clamp(rub.CurrentRubDistance + TravelInches(*touch), 0.0f, std::max(rub.AllRubDistance, 0.0f));
        inscription->ReplaceRubGraffitiLogic(distance, rub.AllRubDistance, rub.Sing);
        // An AllRubDistance of 0 or less counts as reached at the first move, because the distance
        // is then 0.
        if (distance >= rub.AllRubDistance) RaiseNextStep(contexts_, *inscription);
    }
}

RubGraffitiVibrationSystem::RubGraffitiVibrationSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::PointerMoveEventId())),
      contexts_(contexts),
      rubbed_(contexts.game->GetGroup(
          GameMatcher::AllOf({&GameMatcher::PointerMoveEventId(), &GameMatcher::RubGraffitiLogic()})))
{
}

void RubGraffitiVibrationSystem::Execute(std::vector<GameEntity*>&)
{
    GameContext& game = *contexts_.game;
    for (GameEntity* inscription : rubbed_.GetEntities()) {
        // Made before the vibrator is asked, so the distance exists from the first rub even when
        // that rub is not counted. It is one distance for the whole game context: rubbing two
        // inscriptions adds to the same sum.
        if (!game.hasRubVibrator()) game.SetRubVibrator(0.0f, Constants::Vibration::RubDistanceForVibration);
        if (contexts_.services->isVibratorActive()) continue;
        const InputEntity* touch = MovingTouch(contexts_, *inscription);
        if (touch == nullptr) continue;
        const ::RubVibratorComponent vibrator = game.rubVibrator();
        // Whatever goes over the limit is dropped and not carried on: at 0.12 of 0.15 inches, a
        // move of 0.05 is cut to 0.15, starts the vibration and sets the distance back to 0.
        const float rubbed = std::clamp(vibrator.CurrentRubbedDistance + TravelInches(*touch), 0.0f,
                                        std::max(vibrator.AllRubbedDistance, 0.0f));
        if (rubbed >= vibrator.AllRubbedDistance) {
            ServicesExtentions::StartVibration(contexts_.services->vibratorEntity(),
                                               Constants::Vibration::RubVibrationDuration);
            game.ReplaceRubVibrator(0.0f, vibrator.AllRubbedDistance);
        } else {
            game.ReplaceRubVibrator(rubbed, vibrator.AllRubbedDistance);
        }
    }
}

RubGraffitiLogicSystem::RubGraffitiLogicSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::RubGraffitiLogic()))
{
}

bool RubGraffitiLogicSystem::Filter(GameEntity& entity) { return entity.hasRubGraffitiLogic(); }

void RubGraffitiLogicSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        const ::RubGraffitiLogicComponent& rub = entity->rubGraffitiLogic();
        // Without a positive full distance the progress is 0, which the next line shows as alpha 0
        // for a positive Sing and as alpha 1 otherwise.
        const float progress =
            rub.AllRubDistance > 0.0f ? std::clamp(rub.CurrentRubDistance / rub.AllRubDistance, 0.0f, 1.0f) : 0.0f;
        // A positive Sing fades the inscription in, another value fades it out: 0.3 of 1.2 inches
        // is a progress of 0.25, so alpha 0.25 or 0.75.
        SetAlpha(*entity, rub.Sing > 0 ? progress : 1.0f - progress);
    }
}

// ----- one-tap unveiling -----

SimpleTapHiddenDisablableGraffitiSystem::SimpleTapHiddenDisablableGraffitiSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Tapped())),
      tapped_(contexts.game->GetGroup(GameMatcher::AllOf({&GameMatcher::SimpleTapHiddenDisablableGraffiti(),
                                                          &GameMatcher::HiddenGraffiti(), &GameMatcher::Tapped()})))
{
}

// Only inscriptions carrying both flags and the tap are in the group, so a tap on a hidden
// inscription without the one-tap flag changes nothing here.
void SimpleTapHiddenDisablableGraffitiSystem::Execute(std::vector<GameEntity*>&)
{
    for (GameEntity* entity : tapped_.GetEntities()) {
        entity->isSimpleTapHiddenDisablableGraffiti(false);
        // HiddenGraffitiEventSystem also collects removals of this flag, so clearing it is what
        // tells the entity's listeners.
        entity->isHiddenGraffiti(false);
    }
}

} // namespace Vorek::Systems::GraffitiLogicSystems
