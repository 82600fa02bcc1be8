/*
 * Shows and hides a hand hint of one clip: the widget's own object is switched first, then the
 * shared PointerClips helpers act on the clip.
 */
#include "Services/UITutorialPointers/ClipHandWidget.h"

#include "Platform/Clips/VectorClip.h"
#include "Services/UITutorialPointers/PointerClips.h"

namespace Vorek::Services::UITutorialPointers {

int ClipHandWidget::OrderInLayer() const
{
    return PointerClips::SortingOrder(swfClipController);
}

void ClipHandWidget::OrderInLayer(int value)
{
    PointerClips::SetSortingOrder(swfClipController, value);
}

// Does nothing, so a plain hint keeps its clip's rate; MultitapHandWidget overrides it.
void ClipHandWidget::SetSpeed(::ReactionSpeedType) {}

void ClipHandWidget::Active()
{
    sceneObject().SetActive(true);
    PointerClips::ShowAndPlay(swfClipController);
}

void ClipHandWidget::Deactive()
{
    sceneObject().SetActive(false);
    PointerClips::HideStopAndRewind(swfClipController);
}

// The rate is stored on the clip and stays until replaced: Slow followed by Any leaves it at 0.5.
void MultitapHandWidget::SetSpeed(::ReactionSpeedType speedType)
{
    if (swfClipController == nullptr) return;
    if (speedType == ::ReactionSpeedType::Slow)
        swfClipController->rateScale = SlowRate;
    else if (speedType == ::ReactionSpeedType::Fast)
        swfClipController->rateScale = FastRate;
}

} // namespace Vorek::Services::UITutorialPointers
