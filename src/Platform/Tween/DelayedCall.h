#pragma once

// A call made once after a wait on the tween runner's clock (frame time, stepped by
// TweenManager::Update; tests step it by hand). It is a tween like any other: give it
// an identifier to cancel it with TweenManager::Kill, and a killed call is never made.
//
//     DelayedCall(TweenManager::Current(), 0.5f, [this] { StopNow(); }).SetId(this);
//     ...
//     TweenManager::Current().Kill(this); // cancelled: StopNow is not called

#include "Platform/Tween/Tween.h"

#include <functional>

namespace Vorek::Platform::Tween {

class TweenManager;

// Calls `callback` in the first Update that brings the time since this call to
// `seconds` or more (a wait of 0 or below calls in the next Update).
Tween& DelayedCall(TweenManager& manager, float seconds, std::function<void()> callback);

} // namespace Vorek::Platform::Tween
