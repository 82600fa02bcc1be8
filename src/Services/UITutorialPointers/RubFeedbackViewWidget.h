#pragma once

// The rub mark: a list of clips per speed (slow, fast, and common for None and Any)
// that play together once each time the widget starts; the first clip of the list is
// the one whose stop completes the animation. The clips keep their own colours.

#include "Services/UITutorialPointers/VorekFeedbackView.h"

#include <vector>

namespace Vorek::Services::UITutorialPointers {

class RubFeedbackViewWidget final : public VorekFeedbackView {
public:
    RubFeedbackViewWidget() : VorekFeedbackView(::PointerType::RubFeedback) {}

    // Every clip among the widget's children.
    std::vector<Platform::Clips::ClipController*> allClips;
    std::vector<Platform::Clips::ClipController*> common;
    std::vector<Platform::Clips::ClipController*> fast;
    std::vector<Platform::Clips::ClipController*> slow;
    int layerOrder = 0;

    int OrderInLayer() const override { return layerOrder; }
    // Stores the value and gives every clip that sorting order.
    void OrderInLayer(int value) override;

    // Deactive(); shows the widget and plays every clip of the speed's list once from
    // its first frame; the stop of the list's first clip completes the animation.
    void Active() override;
    // Every clip: completion handler dropped, hidden, stopped and rewound; then the
    // widget is hidden.
    void Deactive() override;

    // The base release, then Deactive().
    void UninitPoolObj() override;

    // The list for `speed`: slow, fast, or common otherwise.
    const std::vector<Platform::Clips::ClipController*>& ClipsFor(::ReactionSpeedType speed) const;
};

} // namespace Vorek::Services::UITutorialPointers
