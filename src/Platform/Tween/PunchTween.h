#pragma once

// The position punch behind TweenManager::PunchPosition (the behaviour is described
// there).

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/ValueTypes.h"
#include "Platform/Tween/Tween.h"

namespace Vorek::Platform::Tween::Detail {

class PunchTween final : public Tween {
public:
    PunchTween(TweenManager& manager, Engine::Transform& target, Engine::Vector3 punch, float duration, int vibrato,
               float elasticity, bool snapping);

    // The offset from the start at swing `key` of `swings` (0 and `swings` are the
    // start itself).
    static Engine::Vector3 SwingOffset(Engine::Vector3 punch, float elasticity, int key, int swings);
    // The swings of a punch of `duration` seconds at `vibrato` a second.
    static int Swings(float duration, int vibrato);

private:
    void OnStart() override;
    void Apply(double time) override;
    bool TargetGone() const override { return watch_.gone(); }

    Engine::Transform& target_;
    PartWatch watch_;
    Engine::Vector3 punch_;
    float elasticity_;
    bool snapping_;
    int swings_;
    Engine::Vector3 base_{};
    Engine::Vector3 written_{};
};

} // namespace Vorek::Platform::Tween::Detail
