/*
 * Plays one clip, chosen by the stored speed, as a touch mark whose stop reports completion.
 * Active clears the previous play through Deactive and BeginPlay before it starts the new clip,
 * while order, tint and reset go over allClips so that hidden clips stay in step with the shown
 * one.
 */
#include "Services/UITutorialPointers/TapFeedbackWidget.h"

namespace Vorek::Services::UITutorialPointers {

using Platform::Clips::ClipController;
using Platform::Clips::LoopMode;
using Platform::Clips::VectorClip;

void SingleClipFeedbackWidget::OrderInLayer(int value)
{
    layerOrder = value;
    SetSortingOrder(allClips, value);
}

ClipController* SingleClipFeedbackWidget::ClipFor(::ReactionSpeedType speed) const
{
    switch (speed) {
    case ::ReactionSpeedType::Slow: return slow;
    case ::ReactionSpeedType::Fast: return fast;
    default: return common;
    }
}

void SingleClipFeedbackWidget::Active()
{
    Deactive();
    BeginPlay();
    ClipController* const controller = ClipFor(speedType());
    SetWidgetShown(true);
    if (controller == nullptr) {
        CompleteWithoutClip();
        return;
    }
    controller->loopMode = LoopMode::Once;
    // Subscribed before Play, so a stop raised while the clip is starting is still caught.
    SubscribeComplete(*controller);
    SetShown(*controller, true);
    controller->Play();
}

void SingleClipFeedbackWidget::Deactive()
{
    for (ClipController* controller : allClips) {
        if (controller == nullptr) continue;
        UnsubscribeComplete(*controller);
        SetShown(*controller, false);
        controller->StopAndRewind();
    }
    SetWidgetShown(false);
}

void SingleClipFeedbackWidget::OnColor(::GameEntity&, const Platform::Engine::Color& value)
{
    // Hidden clips are tinted as well, so a later change of speed shows the right colour without
    // another Color event.
    for (ClipController* controller : allClips)
        if (controller != nullptr)
            if (VectorClip* const clip = ClipOf(*controller)) clip->tint = value;
}

void SingleClipFeedbackWidget::UninitPoolObj()
{
    VorekFeedbackView::UninitPoolObj();
    Deactive();
    BeginPlay();
}

} // namespace Vorek::Services::UITutorialPointers
