#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Platform::Ecs {
template <class E>
class Group;
} // namespace Vorek::Platform::Ecs

namespace Vorek::Systems::ApplicationPauseSystems {

// Tells the observers (ApplicationPauseObserver) which way the application went:
// Backgrounded on a pause or quit, Foregrounded on a resume. Both flags live only
// for the pass: the cleanup takes them off every entity again.
class MarkApplicationPauseObservers final : public Platform::Ecs::IExecuteSystem, public Platform::Ecs::ICleanupSystem {
public:
    explicit MarkApplicationPauseObservers(Contexts& contexts);

    void Execute() override;
    void Cleanup() override;

private:
    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& observers_;
    Platform::Ecs::Group<GameEntity>& marked_;
};

} // namespace Vorek::Systems::ApplicationPauseSystems
