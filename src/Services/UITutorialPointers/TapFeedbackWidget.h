#pragma once

// The tap mark and the swipe streak: one clip per speed (slow, fast, and common for
// None and Any), played once each time the widget starts, tinted by the entity's
// Color. The stop of the playing clip completes the animation.

#include "Services/UITutorialPointers/VorekFeedbackView.h"

#include <vector>

namespace Vorek::Services::UITutorialPointers {

class SingleClipFeedbackWidget : public VorekFeedbackView {
public:
    // Every clip among the widget's children.
    std::vector<Platform::Clips::ClipController*> allClips;
    Platform::Clips::ClipController* common = nullptr;
    Platform::Clips::ClipController* fast = nullptr;
    Platform::Clips::ClipController* slow = nullptr;
    int layerOrder = 0;

    int OrderInLayer() const override { return layerOrder; }
    // Stores the value and gives every clip that sorting order.
    void OrderInLayer(int value) override;

    // Deactive(); shows the widget and plays the clip of the speed once from its first
    // frame, its stop completing the animation.
    void Active() override;
    // Every clip: completion handler dropped, hidden, stopped and rewound; then the
    // widget is hidden.
    void Deactive() override;
    // Tints every clip.
    void OnColor(::GameEntity& entity, const Platform::Engine::Color& value) override;

    // The base release, then Deactive().
    void UninitPoolObj() override;

    // The clip for `speed`: slow, fast, or common otherwise.
    Platform::Clips::ClipController* ClipFor(::ReactionSpeedType speed) const;

protected:
    explicit SingleClipFeedbackWidget(::PointerType type) : VorekFeedbackView(type) {}
};

class TapFeedbackWidget final : public SingleClipFeedbackWidget {
public:
    TapFeedbackWidget() : SingleClipFeedbackWidget(::PointerType::TapFeedBack) {}
};

class SwipeFeedbackViewWidget final : public SingleClipFeedbackWidget {
public:
    SwipeFeedbackViewWidget() : SingleClipFeedbackWidget(::PointerType::SwipeFeedback) {}
};

} // namespace Vorek::Services::UITutorialPointers
