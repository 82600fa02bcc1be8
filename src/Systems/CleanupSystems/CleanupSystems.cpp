/*
 * Puts together the end-of-frame steps, where the order of the Add calls matters.
 */
#include "Systems/CleanupSystems/CleanupSystems.h"

#include "Contexts/Contexts.h"
#include "Systems/CleanupSystems/CleanRubSpeed.h"
#include "Systems/CleanupSystems/DestructedCleanups.h"
#include "Systems/CleanupSystems/FrameFlagCleanups.h"

namespace Vorek::Systems {

CleanupSystems::CleanupSystems(Contexts& contexts) : Feature("CleanupSystems")
{
    Add<CleanRubSpeed>(*contexts.input, *contexts.game);
    // Must stay ahead of CleanupDestructed: its steps find their work through entities that are
    // still flagged Destructed and still hold their UnsavableId.
    Add<CleanupDestructedDependencies>(contexts);
    Add<CleanupDestructed>(*contexts.game);
    // From here on the entities destroyed above are no longer in the groups being walked.
    Add<CleanupNewBodyPartComponent>(*contexts.game);
    Add<CleanupCheckBodyParts>(*contexts.game);
    Add<CleanupInputTouchesSystem>(*contexts.input);
    Add<CleanupActionProcessingTag>(*contexts.game);
    Add<CleanupUpdateViewEventsSystem>(*contexts.game);
    Add<CleanupTouched>(*contexts.game);
    Add<CleanupCameraInZoomTransitionProgressSystem>(*contexts.game);
}

} // namespace Vorek::Systems
