#pragma once

// What the player sees of a mood change, in the logic passes after the change is
// applied:
// - ChangeMoodParamsIndicator: per change command, an arrow of the something-above
//   indicator (up for Love, down for Shark, none for any other parameter) and a
//   floating value, the signed amount of the command rounded half to even, that flies
//   from the middle of the camera's view to a random point of the top edge (Love and
//   others) or the bottom edge (Shark) for 1.5 s, tilted 25 to 45 degrees to a random
//   side;
// - MoodParamsBarSystem: the bars (out-of-screen inscriptions) show their localized
//   name and the live value whenever Love, Shark or a bar changes;
// - MoodBarAnimationSystem: while a finger moves or rests, a bar whose trigger point
//   is within half a view height of the view's middle counts its shown value from the
//   value before the change to the new one over 0.3 s of such frames; a Shark bar in
//   view is flagged OutscreenGraffitiExposed, which its cleanup removes at the second
//   logic-pass cleanup after it was last set.

#include "Calculations/CalculationsEntity.h"
#include "Game/GameEntity.h"
#include "Input/InputEntity.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Core/OrderedMap.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <string>
#include <vector>

class Contexts;
class ILocalization;

namespace Vorek::Systems::LogicSystems::MoodSystem {

class ChangeMoodParamsIndicator final : public Platform::Ecs::ReactiveSystem<LogicConfigEntity> {
public:
    static constexpr float FlightTime = 1.5f;
    static constexpr float ArrowTime = 0.25f;
    static constexpr const char* ViewPath = "MoodValueTextIndicator";

    explicit ChangeMoodParamsIndicator(Contexts& contexts);

    // The value as the floating text and the bars write it: rounded to the nearest
    // whole number, a tie going to the even one.
    static std::string RoundedText(float value);

protected:
    bool Filter(LogicConfigEntity& entity) override;
    void Execute(std::vector<LogicConfigEntity*>& entities) override;

private:
    Contexts& contexts_;
};

class MoodParamsBarSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    static const Platform::Core::OrderedMap<::OutscreenGraffitiValueType, std::vector<std::string>> LocalicationKeys;

    explicit MoodParamsBarSystem(Contexts& contexts);

    // "<localized name>: <value rounded half to even>", the name the key at
    // `nameIndex` of the type's keys in the language of the settings; empty for a type
    // without keys or an index outside them.
    static std::string BarText(::OutscreenGraffitiValueType type, int nameIndex, const ::ILocalization& localization,
                               float value);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

class MoodBarAnimationSystem final : public Platform::Ecs::ReactiveSystem<InputEntity>,
                                     public Platform::Ecs::ICleanupSystem {
public:
    static constexpr float CountUpTime = 0.3f;

    explicit MoodBarAnimationSystem(Contexts& contexts);

    void Cleanup() override;

protected:
    bool Filter(InputEntity& entity) override;
    void Execute(std::vector<InputEntity*>& entities) override;

private:
    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& bars_;
    Platform::Ecs::Group<GameEntity>& exposed_;
};

} // namespace Vorek::Systems::LogicSystems::MoodSystem
