/*
 * Builds ready-made tweens from the manager's To by supplying a getter, a setter and an end value.
 * The two that move a transform capture it by reference and link to it, so a step after its object
 * is destroyed kills the tween before the setter can run.
 */
#include "Platform/Tween/TransformTweens.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Tween/TweenManager.h"

#include <utility>

namespace Vorek::Platform::Tween::TransformTweens {

using Engine::Transform;
using Engine::Vector3;

Tween& Move(TweenManager& manager, Transform& transform, Vector3 target, float duration)
{
    return manager
        .To([&transform] { return transform.position(); }, [&transform](Vector3 value) { transform.position(value); },
            target, duration)
        .SetLink(transform);
}

Tween& LocalRotate(TweenManager& manager, Transform& transform, Vector3 target, float duration)
{
    return manager
        .To([&transform] { return transform.localEulerAngles(); },
            [&transform](Vector3 value) { transform.localEulerAngles(value); }, target, duration)
        .SetLink(transform);
}

Tween& Value(TweenManager& manager, float from, float to, float duration, std::function<void(float)> onStep)
{
    // No link is set here, so whatever onStep refers to must outlive the tween or the tween must
    // be killed first.
    return manager.To([from] { return from; }, std::move(onStep), to, duration);
}

Tween& DelayedCall(TweenManager& manager, float seconds, std::function<void()> callback)
{
    // The wait is all delay and the duration is zero, so the step that reaches it also completes
    // the tween.
    return manager.To([] { return 0.0f; }, [](float) {}, 0.0f, 0.0f)
        .SetDelay(seconds)
        .OnComplete(std::move(callback));
}

} // namespace Vorek::Platform::Tween::TransformTweens
