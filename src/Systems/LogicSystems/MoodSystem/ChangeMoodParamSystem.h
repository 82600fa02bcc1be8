#pragma once

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Core/OrderedMap.h"
#include "Platform/Ecs/Entity.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
enum class OutscreenGraffitiValueType : int;

namespace Vorek::Systems::LogicSystems::MoodSystem {

// Applies every new ChangeMoodParamCommand: the parameter component it names (Love
// or Shark) on the game entity it names changes by the command's amount, the change
// is recorded in the parameter's ParamsDelta, and the component is replaced with
// itself so that its groups and listeners see the change. A command whose target is
// missing, lacks the component or names a component that is no mood parameter is
// dropped. The commands taken in a pass are destroyed at that pass's cleanup, after
// the systems that show them have read them; one made later in the pass waits for
// the next pass.
class ChangeMoodParamSystem final : public Platform::Ecs::ReactiveSystem<LogicConfigEntity>,
                                    public Platform::Ecs::ICleanupSystem {
public:
    explicit ChangeMoodParamSystem(Contexts& contexts);

    // Game component index of a mood parameter -> the mood bar that shows it.
    static const Platform::Core::OrderedMap<int, ::OutscreenGraffitiValueType> outscreenGraffitiTypes;

    // Records a change of the parameter at `componentIndex` from `prev` to `current`:
    // the parameter's ParamsDelta keeps the value from before its first unshown change
    // and takes the newest one. Any other index records nothing.
    static void SetParamDelta(Contexts& contexts, int componentIndex, float prev, float current);

    void Cleanup() override;

protected:
    bool Filter(LogicConfigEntity& entity) override;
    void Execute(std::vector<LogicConfigEntity*>& entities) override;

private:
    void Apply(const LogicConfigEntity& command);

    Contexts& contexts_;
    std::vector<Platform::Ecs::EntityRef<LogicConfigEntity>> taken_;
};

} // namespace Vorek::Systems::LogicSystems::MoodSystem
