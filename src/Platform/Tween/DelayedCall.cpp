#include "Platform/Tween/DelayedCall.h"

#include "Platform/Tween/TweenManager.h"

#include <algorithm>
#include <utility>

namespace Vorek::Platform::Tween {

Tween& DelayedCall(TweenManager& manager, float seconds, std::function<void()> callback)
{
    // A tween of nothing whose end is the call.
    return manager.To([] { return 0.0f; }, [](float) {}, 1.0f, std::max(0.0f, seconds))
        .SetEase(Ease::Linear)
        .OnComplete(std::move(callback));
}

} // namespace Vorek::Platform::Tween
