#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Animations::BodyParts {

// Walks every part and does nothing with it: a hook for naming parts while debugging.
class DebugBodyPartNamesSystems final : public Platform::Ecs::IExecuteSystem {
public:
    explicit DebugBodyPartNamesSystems(Contexts& contexts);

    void Execute() override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Animations::BodyParts
