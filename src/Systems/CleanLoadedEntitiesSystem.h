#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;

// Removes LoadedEntity from the restored entities of every context before the first
// frame, so no Execute or Cleanup step ever sees it.
class CleanLoadedEntitiesSystem final : public Vorek::Platform::Ecs::IInitializeSystem {
public:
    explicit CleanLoadedEntitiesSystem(Contexts& contexts) : contexts_(contexts) {}

    void Initialize() override;

private:
    Contexts& contexts_;
};
