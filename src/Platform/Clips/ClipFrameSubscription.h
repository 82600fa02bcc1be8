#pragma once

#include "Platform/Clips/VectorClip.h"

#include <functional>
#include <memory>

namespace Vorek::Platform::Clips {

// One handler on a clip's frame-change event, removed again when the subscription is
// reset or goes; a clip that went first took its handlers with it.
class ClipFrameSubscription {
public:
    ClipFrameSubscription() = default;
    ClipFrameSubscription(const ClipFrameSubscription&) = delete;
    ClipFrameSubscription& operator=(const ClipFrameSubscription&) = delete;
    ~ClipFrameSubscription() { Reset(); }

    // Follows the frames of the controller's clip (found on the controller's object
    // when none was set), after dropping an earlier subscription. Nothing without a
    // controller or clip.
    void Subscribe(ClipController* controller, std::function<void(VectorClip&)> handler)
    {
        Reset();
        if (controller == nullptr) return;
        if (controller->clip == nullptr && controller->hasSceneObject())
            controller->clip = controller->sceneObject().GetPart<VectorClip>();
        VectorClip* const clip = controller->clip;
        if (clip == nullptr) return;
        token_ = clip->OnFrameChanged.Add(std::move(handler));
        clip_ = clip;
        alive_ = clip->weak_from_this();
        // A clip that is no part of an object is taken to outlive the subscription.
        tracked_ = !alive_.expired();
    }

    void Reset()
    {
        if (clip_ == nullptr) return;
        if (!tracked_ || !alive_.expired()) clip_->OnFrameChanged.Remove(token_);
        clip_ = nullptr;
        alive_.reset();
        tracked_ = false;
        token_ = 0;
    }

private:
    VectorClip* clip_ = nullptr;
    std::weak_ptr<Engine::ScenePart> alive_;
    bool tracked_ = false;
    int token_ = 0;
};

} // namespace Vorek::Platform::Clips
