/*
 * Carries an authored marker position and type into the sibling tracker, changing nothing when the
 * marker or the tracker is missing.
 */
#include "Views/GraffitiAnimationTracker.h"

namespace Vorek::Views {

void GraffitiAnimationTrackerEditor::Apply()
{
    if (trakerPosition == nullptr) return;
    if (auto* tracker = sceneObject().GetPart<GraffitiAnimationTracker>())
        tracker->SetTriggerPosition(trakerPosition->localPosition(), type);
}

} // namespace Vorek::Views
