/*
 * Turns the gesture speed into a clip when the speed is set, so SetSpeed has to run before Active
 * starts that clip.
 */
#include "Services/UITutorialPointers/RubHandWidget.h"

#include "Services/UITutorialPointers/SpeedSelector.h"

namespace Vorek::Services::UITutorialPointers {

void RubHandWidget::SetSpeed(::ReactionSpeedType speedType)
{
    swfClipController = speedSelector != nullptr ? speedSelector->GetController(speedType) : nullptr;
}

void RubHandWidget::Active()
{
    StartCurrentClip();
}

} // namespace Vorek::Services::UITutorialPointers
