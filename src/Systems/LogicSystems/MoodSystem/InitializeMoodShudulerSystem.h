#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::LogicSystems::MoodSystem {

// At start, makes what a first start lacks: the mood notifications' scheduler (an
// empty batch id, on a savable entity that observes application pauses) and the
// current mood points (an all-zero set, on a savable entity). After a load both
// exist and nothing changes.
class InitializeMoodShudulerSystem final : public Platform::Ecs::IInitializeSystem {
public:
    explicit InitializeMoodShudulerSystem(Contexts& contexts);
    void Initialize() override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Systems::LogicSystems::MoodSystem
