#pragma once

// Shortcuts over the manager's value tweens, each tied to the transform it moves (the
// tween ends when the transform's object is destroyed): a move, a local turn given
// in Euler angles (each angle tweened on its own, so a turn of more than 180 degrees
// goes the long way as written), a value tween with a per-step callback and a call
// after a delay. Each returns the tween, for SetId, OnComplete and the rest.

#include "Platform/Engine/ValueTypes.h"

#include <functional>

namespace Vorek::Platform::Engine {
class Transform;
}

namespace Vorek::Platform::Tween {

class Tween;
class TweenManager;

namespace TransformTweens {

// The world position, to `target` over `duration`.
Tween& Move(TweenManager& manager, Engine::Transform& transform, Engine::Vector3 target, float duration);
// The local Euler angles (degrees), to `target` over `duration`.
Tween& LocalRotate(TweenManager& manager, Engine::Transform& transform, Engine::Vector3 target, float duration);
// A value from `from` to `to` over `duration`, handed to `onStep` at every step.
Tween& Value(TweenManager& manager, float from, float to, float duration, std::function<void(float)> onStep);
// Calls `callback` once `seconds` have passed.
Tween& DelayedCall(TweenManager& manager, float seconds, std::function<void()> callback);

} // namespace TransformTweens

} // namespace Vorek::Platform::Tween
