/*
 * Maps a gesture speed to its clip controller by a plain lookup; an unmapped speed yields null,
 * not a substitute.
 */
#include "Services/UITutorialPointers/SpeedSelector.h"

namespace Vorek::Services::UITutorialPointers {

Platform::Clips::ClipController* SpeedSelector::GetController(::ReactionSpeedType speedType) const
{
    const auto found = controllers.find(speedType);
    return found == controllers.end() ? nullptr : found->second;
}

} // namespace Vorek::Services::UITutorialPointers
