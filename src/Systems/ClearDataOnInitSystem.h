#pragma once

#include "Platform/Ecs/Systems.h"

namespace Vorek::Systems {

// At start, when the preference "ClearDataOnNextInit" is 1, deletes the saves
// folder with every state in it and the keys "ClearDataOnNextInit" and
// "LoadDebugSave". Any other value, or none, changes nothing.
class ClearDataOnInitSystem final : public Platform::Ecs::IInitializeSystem {
public:
    static constexpr const char* ClearDataOnNextInitKey = "ClearDataOnNextInit";

    void Initialize() override;
};

} // namespace Vorek::Systems
