#pragma once

// The text HUD animator: shows a timed sequence of story texts in the HUD layout and
// owns the HUD's black background. The scene's animator registers itself as the
// services context's unique UITextHudAnimator; the story reaches it only there.

#include "Components/FieldTypes.h"

#include <memory>
#include <vector>

class UITextHudAnimator {
public:
    using Parts = std::vector<std::shared_ptr<::UITextHudAnimationPartInfo>>;

    virtual ~UITextHudAnimator() = default;

    // Flags the uI root entity GameBlocked at once. Then shows each part in turn
    // (its LocalizedText faded in over FadeInTime, then a wait of TimeDelay seconds);
    // after the last part it clears the shown texts, raises HudAnimationActionComplete
    // for its completion-handler entity and clears GameBlocked. The list is the
    // caller's (shared with the node that authored it), kept, not copied.
    virtual void SetAnimation(const std::shared_ptr<Parts>& parts) = 0;

    // Shows or hides the HUD's black background; nothing when the HUD has none.
    virtual void SetActiveBlackBackground(bool isActive) = 0;
};
