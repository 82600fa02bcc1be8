#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Animations::BodyParts {

// Each frame: parts whose lifetime ran out (TimerComplete) become Destructed;
// their children lose their parent id, and additional children are to be rebound.
class RemoveBodyPartTimerSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit RemoveBodyPartTimerSystem(Contexts& contexts);

    void Execute() override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Animations::BodyParts
