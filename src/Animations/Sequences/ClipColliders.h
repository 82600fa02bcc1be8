#pragma once

#include "Animations/Sequences/IFrameObserverView.h"
#include "Platform/Clips/ClipFrameSubscription.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Engine/Scenes.h"

#include <memory>
#include <vector>

namespace Vorek::Animations::Sequences {

class ClipCollider;

// On a clip view: moves the view's touch colliders with the clip, frame by frame, to
// the transforms recorded for each of them.
class ClipColliders final : public Platform::Engine::Behaviour, public IFrameObserverView {
public:
    std::vector<ClipCollider*> colliders;
    Platform::Clips::ClipController* controller = nullptr;

    // Builds every collider's frame map and follows the clip's frame changes.
    void Start() override;

    Platform::Clips::ClipController* ClipController() const override { return controller; }
    // Applies each collider's recorded transform of `frame`, taken from its recorded list.
    void UpdateView(int frame) override;
    // Records each collider's present local transform as its data of `frame`.
    void SaveViewData(int frame) override;

private:
    void OnFrameChanged(Platform::Clips::VectorClip& clip);

    Platform::Clips::ClipFrameSubscription frames_;
};

} // namespace Vorek::Animations::Sequences
