#pragma once

namespace Vorek::Platform::Clips {
class ClipController;
}

namespace Vorek::Animations::Sequences {

// A part that keeps per-frame data of a clip (pupils, colliders). The sequence editor
// steps the clip frame by frame to record the data or to show it.
class IFrameObserverView {
public:
    virtual ~IFrameObserverView() = default;
    virtual Platform::Clips::ClipController* ClipController() const = 0;
    // Applies the recorded data of `frame`.
    virtual void UpdateView(int frame) = 0;
    // Records the present state as the data of `frame`.
    virtual void SaveViewData(int frame) = 0;
};

} // namespace Vorek::Animations::Sequences
