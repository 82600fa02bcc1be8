#pragma once

#include "Animations/Sequences/IFrameObserverView.h"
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

    ~ClipColliders() override;

    // Builds every collider's frame map and follows the clip's frame changes.
    void Start() override;

    Platform::Clips::ClipController* ClipController() const override { return controller; }
    // Applies each collider's recorded transform of `frame`, taken from its recorded list.
    void UpdateView(int frame) override;
    // Records each collider's present local transform as its data of `frame`.
    void SaveViewData(int frame) override;

private:
    void OnFrameChanged(Platform::Clips::VectorClip& clip);
    void Unsubscribe();

    // The clip subscribed to, the subscription, and whether the clip still lives (a
    // clip not owned by an object is taken to outlive this part).
    Platform::Clips::VectorClip* subscribed_ = nullptr;
    std::weak_ptr<Platform::Engine::ScenePart> clipAlive_;
    bool clipTracked_ = false;
    int token_ = 0;
};

} // namespace Vorek::Animations::Sequences
