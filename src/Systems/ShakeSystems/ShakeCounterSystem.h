#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::ShakeSystems {

// Watches the accelerometer for every entity with a ShakeDetector. Each frame the
// detector's low-pass value moves towards the reading by a fixed factor; when the
// reading departs from it far enough (squared deviation at or above the threshold)
// and the cool-down has run out, the entity is flagged ShakedEvent for the frame,
// "ShakeEvent!!!" goes to the log and the cool-down starts. The cleanup clears the
// flag. A detector flagged Destructed is skipped.
class ShakeCounterSystem final : public Platform::Ecs::IExecuteSystem, public Platform::Ecs::ICleanupSystem {
public:
    explicit ShakeCounterSystem(Contexts& contexts);

    void Execute() override;
    void Cleanup() override;

private:
    Platform::Ecs::Group<GameEntity>& detectors_;
    Platform::Ecs::Group<GameEntity>& shaked_;
};

} // namespace Vorek::Systems::ShakeSystems
