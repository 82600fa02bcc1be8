/*
 * Tells sudden jolts from slow tilting by comparing the raw acceleration with a smoothed copy kept
 * on each detector. Execute raises the flag and Cleanup lowers it, so only what runs between the
 * two sees it.
 */
#include "Systems/ShakeSystems/ShakeCounterSystem.h"

#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Input/Input.h"

namespace Vorek::Systems::ShakeSystems {

using Platform::Engine::Vector3;
using Values = Constants::ShakeDetectorValues;

ShakeCounterSystem::ShakeCounterSystem(Contexts& contexts)
    : detectors_(contexts.game->GetGroup(GameMatcher::ShakeDetector().NoneOf({&GameMatcher::Destructed()}))),
      shaked_(contexts.game->GetGroup(GameMatcher::ShakedEvent()))
{
}

void ShakeCounterSystem::Execute()
{
    if (detectors_.count() == 0) return;
    const Vector3 acceleration = Platform::Input::Input::acceleration();
    const float deltaTime = Platform::Engine::Engine::Current().time().deltaTime();
    for (GameEntity* entity : detectors_.GetEntities()) {
        const Vector3 last = entity->shakeDetector().LowPassValue;
        const Vector3 lowPass{last.x + (acceleration.x - last.x) * Values::LowPassFilterFactor,
                              last.y + (acceleration.y - last.y) * Values::LowPassFilterFactor,
                              last.z + (acceleration.z - last.z) * Values::LowPassFilterFactor};
        // The filter also runs during the cool-down, so the first test afterwards compares with a
        // current value and not a stale one.
        entity->ReplaceShakeDetector(lowPass, entity->shakeDetector().LastShakeCd);
        auto& detector = entity->shakeDetector();
        if (detector.LastShakeCd > 0.0f) {
            detector.LastShakeCd -= deltaTime;
            continue;
        }
        // Measured against the value already updated, so the deviation is the distance to the old
        // one times (1 - factor). A factor of 0.1 would turn a jump of 2 into 1.8, squared 3.24.
        const Vector3 deviation = acceleration - lowPass;
        if (deviation.sqrMagnitude() >= Values::ShakeDetectionThreshold) {
            Platform::Engine::Debug::Log("ShakeEvent!!!");
            entity->isShakedEvent(true);
            entity->shakeDetector().LastShakeCd = Values::LastShakeEventTimer;
        }
    }
}

void ShakeCounterSystem::Cleanup()
{
    for (GameEntity* entity : shaked_.GetEntities()) entity->isShakedEvent(false);
}

} // namespace Vorek::Systems::ShakeSystems
