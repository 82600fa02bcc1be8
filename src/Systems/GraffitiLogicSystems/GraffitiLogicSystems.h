#pragma once

// The interaction systems of inscriptions: they watch the gestures on inscriptions,
// change their transparency (the alpha of Color, never the other channels) and
// counters, play sounds and short vibrations, and raise GraffitiLogicNextStep for an
// inscription when its interaction phase is done.
//
// The gesture-triggered systems work on their own group (every inscription that
// carries the gesture now) rather than on what their collector gathered, so a
// gesture on any entity makes them visit every inscription touched this frame.

#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;
class InputEntity;

namespace Vorek::Systems::GraffitiLogicSystems {

// Sets the alpha of the entity's Color, keeping red, green and blue; an entity
// without Color gets white with that alpha.
void SetAlpha(GameEntity& entity, float alpha);
// Raises GraffitiLogicNextStep for the inscription (giving it an UnsavableId first
// when it has none).
void RaiseNextStep(Contexts& contexts, GameEntity& inscription);

// A view loaded for an inscription with a GraffitiEffect: the effect is replaced by
// its own values, so that the fresh view's effect host starts it. Its own replaces
// are not collected again: the effect is given once per view (or per new effect).
class GraffitiEffectOnViewLoadTriggerSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit GraffitiEffectOnViewLoadTriggerSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;
};

// A text effect completed: the effect's follow-up modifier runs on the inscription
// (when it has one), then GraffitiEffect goes.
class CompleteGraffitiEffectHandleSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit CompleteGraffitiEffectHandleSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

// One touch: of the inscriptions waiting for a touch (TapGraffitiLogic) that carry a
// tap, swipe or rub now, only the first of the group is handled in a frame: it loses
// TapGraffitiLogic, the tap sound plays, the phone vibrates for 50 ms, its alpha
// becomes 1 and its step event is raised.
class TapGraffitiViewLogicSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit TapGraffitiViewLogicSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& touched_;
};

// Keeps asking for the view of the inscriptions that are both Graffiti and UIText
// and wait for a touch, so that one without a view gets it again.
class TapGraffitiViewUpdater final : public Platform::Ecs::IExecuteSystem {
public:
    explicit TapGraffitiViewUpdater(Contexts& contexts);
    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& waiting_;
};

// A tap on a multitap inscription moves CurrentTaps by Sign within
// [0, FullViewTapsCount]; a timed hidden one touched in time is revealed (its timer
// stops, the other timed ones start again, Love grows by the found points, the
// reveal sound plays and its timer sound stops). Every tap vibrates and plays the
// hidden tap sound; a tap that leaves the count at its end raises the step event,
// again on every further tap.
class ChangeTappedMultitapGraffitiLogicSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit ChangeTappedMultitapGraffitiLogicSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    void Reveal(GameEntity& inscription);

    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& tapped_;
    Platform::Ecs::Group<GameEntity>& timedHidden_;
};

// Alpha = CurrentTaps / FullViewTapsCount (0 for a count of 0 or less).
class MultitapGraffitiLogicSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit MultitapGraffitiLogicSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;
};

// The finger's travel this frame, in inches, of the touch that moves on the
// inscription; null when the touch is gone.
const InputEntity* MovingTouch(Contexts& contexts, GameEntity& inscription);
float TravelInches(const InputEntity& touch);

// Rubbing adds the finger's travel to CurrentRubDistance, clamped to
// [0, AllRubDistance]; at the full distance every move raises the step event.
class ChangeRubbedGraffitiLogicSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit ChangeRubbedGraffitiLogicSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& rubbed_;
};

// A short vibration every 0.15 inches rubbed (the unique RubVibrator, made at the
// first rub); travel during a running vibration does not count.
class RubGraffitiVibrationSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit RubGraffitiVibrationSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& rubbed_;
};

// Alpha = the rubbed share of AllRubDistance when Sing > 0, else 1 minus it.
class RubGraffitiLogicSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit RubGraffitiLogicSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;
};

// A tap unveils a hidden inscription that one tap unveils: it loses
// SimpleTapHiddenDisablableGraffiti and HiddenGraffiti.
class SimpleTapHiddenDisablableGraffitiSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit SimpleTapHiddenDisablableGraffitiSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Platform::Ecs::Group<GameEntity>& tapped_;
};

} // namespace Vorek::Systems::GraffitiLogicSystems
