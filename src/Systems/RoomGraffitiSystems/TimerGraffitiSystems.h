#pragma once

// The clocks of timed inscriptions and of the 25th-frame HUD texts, members of
// GraffitiLogicFeature.
//
// TimerGraffitiLogicSystem: every inscription with TimerGraffitiLogic (not
// Destructed) counts CurrentTime down by the frame time; once it is 0 or less the
// component stays as it is and GraffitiLogicNextStep is raised for the inscription in
// every frame, until its end logic removes the timer or the inscription.
//
// TimerScaleProgressSystem: the alpha of every inscription with TimerGraffitiLogic,
// ScaleProgress and Scale follows its timer, clamp(CurrentTime / Time, 0, 1) (0 for
// a Time of 0), keeping the colour's red, green and blue (white without a Color).
//
// TimerGraffitiText25FrameSystem: every HUD text with Text25Frame and Text shows its
// normal text (OriginalKey) for `time` seconds and its 25th-frame text (Key25) for
// `time25` seconds, alternately, each localized in the settings language; each wait is
// drawn anew from its range when the text changes. A frame lowers the running wait
// while it is above 0; the first frame that finds it at 0 or below switches the text.
// The times are counted on the component in place.

#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Platform::Ecs {
template <class E>
class Group;
} // namespace Vorek::Platform::Ecs

namespace Vorek::Systems::RoomGraffitiSystems {

class TimerGraffitiLogicSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit TimerGraffitiLogicSystem(Contexts& contexts);
    void Execute() override;

private:
    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& timers_;
};

class TimerScaleProgressSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit TimerScaleProgressSystem(Contexts& contexts);
    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& timers_;
};

class TimerGraffitiText25FrameSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit TimerGraffitiText25FrameSystem(Contexts& contexts);
    void Execute() override;

private:
    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& texts_;
};

// Writes `alpha` into the entity's Color, keeping red, green and blue; adds white with
// that alpha when it has no Color.
void SetGraffitiAlpha(GameEntity& entity, float alpha);

} // namespace Vorek::Systems::RoomGraffitiSystems
