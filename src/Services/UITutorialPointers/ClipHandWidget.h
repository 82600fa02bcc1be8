#pragma once

#include "Services/UITutorialPointers/TutorialPointerView.h"

namespace Vorek::Platform::Clips {
class ClipController;
}

namespace Vorek::Services::UITutorialPointers {

// A hand hint of one clip: shown, it plays the clip from the first frame (looping or
// not as the template sets it); hidden, it stops and rewinds the clip. The speed and
// the entity's colour are not applied; the order in layer is the clip's sorting order.
class ClipHandWidget : public TutorialPointerView {
public:
    // Set in the template.
    Platform::Clips::ClipController* swfClipController = nullptr;

    // The clip's sorting order; 0 without a clip, and a set is then ignored.
    int OrderInLayer() const override;
    void OrderInLayer(int value) override;
    void SetSpeed(::ReactionSpeedType speedType) override;
    // Shows the widget and the clip, and plays it from the first frame.
    void Active() override;
    // Hides the widget and the clip, and stops and rewinds it.
    void Deactive() override;
};

// The tap hint.
class TapHandWidget final : public ClipHandWidget {
public:
    ::PointerType Type() const override { return ::PointerType::TapGesture; }
};

// The hint to zoom in.
class ZoomInHandWidget final : public ClipHandWidget {
public:
    ::PointerType Type() const override { return ::PointerType::ZoomIn; }
};

// The multitap hint: its speed sets the clip's play rate.
class MultitapHandWidget final : public ClipHandWidget {
public:
    static constexpr float SlowRate = 0.5f;
    static constexpr float FastRate = 1.15f;

    ::PointerType Type() const override { return ::PointerType::MultitapGesture; }
    // Slow plays at 0.5, Fast at 1.15; None and Any keep the rate the clip has.
    void SetSpeed(::ReactionSpeedType speedType) override;
};

} // namespace Vorek::Services::UITutorialPointers
