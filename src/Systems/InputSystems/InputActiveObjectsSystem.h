#pragma once

#include "Platform/Ecs/Systems.h"

class InputContext;

namespace Vorek::Systems::InputSystems {

// Not written: no list runs it, and its Execute fails with std::logic_error.
class InputActiveObjectsSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit InputActiveObjectsSystem(InputContext& inputContext);

    void Execute() override;
};

} // namespace Vorek::Systems::InputSystems
