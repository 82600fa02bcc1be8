/*
 * Plays a speed's list of clips together as one mark and reports one completion for the group.
 * Active resets through Deactive and BeginPlay, starts the list that ClipsFor picks, then
 * subscribes to one clip. Deactive walks allClips rather than the current list, so clips left from
 * another speed are cleared too.
 */
#include "Services/UITutorialPointers/RubFeedbackViewWidget.h"

namespace Vorek::Services::UITutorialPointers {

using Platform::Clips::ClipController;
using Platform::Clips::LoopMode;
using Platform::Clips::VectorClip;

void RubFeedbackViewWidget::OrderInLayer(int value)
{
    layerOrder = value;
    SetSortingOrder(allClips, value);
}

const std::vector<ClipController*>& RubFeedbackViewWidget::ClipsFor(::ReactionSpeedType speed) const
{
    switch (speed) {
    case ::ReactionSpeedType::Slow: return slow;
    case ::ReactionSpeedType::Fast: return fast;
    default: return common;
    }
}

void RubFeedbackViewWidget::Active()
{
    Deactive();
    BeginPlay();
    SetWidgetShown(true);
    const std::vector<ClipController*>& clips = ClipsFor(speedType());
    ClipController* observed = nullptr;
    for (ClipController* controller : clips) {
        if (controller == nullptr) continue;
        if (observed == nullptr) observed = controller;
        controller->loopMode = LoopMode::Once;
        UnsubscribeComplete(*controller);
        SetShown(*controller, true);
        controller->Play();
    }
    // The list's first clip is watched; the others end unobserved. A list without a
    // clip has nothing to show and completes at once.
    if (observed == nullptr) {
        CompleteWithoutClip();
        return;
    }
    SubscribeComplete(*observed);
}

void RubFeedbackViewWidget::Deactive()
{
    for (ClipController* controller : allClips) {
        if (controller == nullptr) continue;
        // Unsubscribed before the stop, so a stop event raised by StopAndRewind cannot reach
        // DestructOnComplete and count as a finished play.
        UnsubscribeComplete(*controller);
        SetShown(*controller, false);
        controller->StopAndRewind();
    }
    SetWidgetShown(false);
}

void RubFeedbackViewWidget::UninitPoolObj()
{
    VorekFeedbackView::UninitPoolObj();
    Deactive();
    // Drops a completion still pending, so an Execute that arrives after the release returns at
    // its first check.
    BeginPlay();
}

} // namespace Vorek::Services::UITutorialPointers
