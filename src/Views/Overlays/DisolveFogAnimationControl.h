#pragma once

#include "Platform/Render/Material.h"
#include "Views/Overlays/DisolveFogAnimationData.h"

#include <memory>

namespace Vorek::Platform::Engine {
class Random;
class Transform;
}

namespace Vorek::Platform::Tween {
class Tween;
}

namespace Vorek::Views {

// A window background that dissolves in and out as a fog, over whatever material
// and transform the concrete control draws with.
class DisolveFogAnimationControl {
public:
    virtual ~DisolveFogAnimationControl() = default;

    // The fog material the animation writes to; null leaves the steps without effect.
    virtual std::shared_ptr<Platform::Render::Material> Material() const = 0;
    // The background's transform, mirrored at random by each start.
    virtual Platform::Engine::Transform& Transform() const = 0;

    // Kills the running tweens with `tweenId` (without completing them), draws a new
    // picture, mirrors the background by it, and tweens the fog level from 0 to 1
    // (`raise`) or from 1 to 0 over `duration` seconds with the default ease, tagged
    // with `tweenId`. Returns the started tween, to which the caller may add a
    // completion callback. Needs an installed tween manager.
    Platform::Tween::Tween& StartBackgroundAnimation(float duration, bool raise, const void* tweenId);

    // The draws of a new picture, in the order of the fog animation's own.
    static DisolveFogAnimationData DrawAnimationData(Platform::Engine::Random& random);

protected:
    DisolveFogAnimationControl() = default;
};

} // namespace Vorek::Views
