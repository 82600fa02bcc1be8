#pragma once

#include "Platform/Ecs/Systems.h"

namespace Vorek::Systems {

// At start, when the preference "ClearDataOnNextInit" is the int 1, deletes the
// saves folder with every state in it and the keys "ClearDataOnNextInit" and
// "LoadDebugSave". Any other value changes nothing: another number, one that does
// not fit an int (refused by the preferences, not narrowed), a float or a text.
class ClearDataOnInitSystem final : public Platform::Ecs::IInitializeSystem {
public:
    static constexpr const char* ClearDataOnNextInitKey = "ClearDataOnNextInit";

    void Initialize() override;
};

} // namespace Vorek::Systems
