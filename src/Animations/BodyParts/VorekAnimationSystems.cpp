/*
 * Assembles the systems that run Vorek's body parts into one feature. The systems do not call each
 * other: they pass work on through components of the part entities, such as NewBodyPart,
 * Destructed and the parent id. The order of the list therefore matters, since a step sees in the
 * same pass only what earlier steps have already written.
 */
#include "Animations/BodyParts/VorekAnimationSystems.h"

#include "Animations/BodyParts/BindBodyPartsSystem.h"
#include "Animations/BodyParts/BodyPartCheckPartsOnChangeSystem.h"
#include "Animations/BodyParts/BodyPartViewIdFilterSystem.h"
#include "Animations/BodyParts/BodyPartViewIdSystem.h"
#include "Animations/BodyParts/BodyPartsExistControlSystem.h"
#include "Animations/BodyParts/ChangeBodyPartScaleSystem.h"
#include "Animations/BodyParts/ChangeBodyPartViewSpriteOnCrossSpriteTimerComplete.h"
#include "Animations/BodyParts/CheckBodyPartSlotsFilled.h"
#include "Animations/BodyParts/DrawVorekAnimationInTransitionRoomSystem.h"
#include "Animations/BodyParts/LoadBodyPartViewSystem.h"
#include "Animations/BodyParts/RebindAdditionalBodyParts.h"
#include "Animations/BodyParts/RemoveBodyPartTimerSystem.h"
#include "Animations/BodyParts/SetBodyPartCrossSpriteTimer.h"
#include "Animations/BodyParts/SetBodyPartParentsSystem.h"
#include "Animations/BodyParts/SetBodyPartRotationOffsetSystem.h"
#include "Animations/BodyParts/SetBodyPartTimerSystem.h"
#include "Animations/BodyParts/SetRebindToAdditionalChildsSystem.h"
#include "Animations/BodyParts/SetVorekToRootPoint.h"
#include "Animations/BodyParts/ValidateAndChangeRoomByRootPointSystem.h"
#include "Animations/Sequences/DrawVorekAnimationConditionSystem.h"

#include <utility>

namespace Vorek::Animations::BodyParts {

VorekAnimationSystems::VorekAnimationSystems(Contexts& contexts, const Configs::BodyPartsConfig& config,
                                             const Configs::RoomsConfig& roomsConfig,
                                             Sequences::NextRoomNullPoint nextRoomNullPoint)
    : Feature("VorekAnimationSystems")
{
    Add<ValidateAndChangeRoomByRootPointSystem>(contexts, roomsConfig);
    Add<Sequences::DrawVorekAnimationConditionSystem>(contexts);
    // Expired parts are marked Destructed ahead of the parent search, which leaves such parts out
    // of its group.
    Add<RemoveBodyPartTimerSystem>(contexts);
    Add<BodyPartsExistControlSystem>(contexts, config);
    Add<BodyPartViewIdSystem>(contexts, config);
    Add<BodyPartCheckPartsOnChangeSystem>(contexts);
    // Only parts that have a BodyPartViewId are considered, so a part must have been given one by
    // this point to get its parent in the same pass.
    Add<SetBodyPartParentsSystem>(contexts, config);
    Add<BodyPartViewIdFilterSystem>(contexts, config);
    // Comes after the timer removal and the parent search because both mark parts Destructed.
    // Placed before them, it would release the additional children of those parts a pass late.
    Add<SetRebindToAdditionalChildsSystem>(contexts);
    Add<CheckBodyPartSlotsFilled>(contexts, config);
    Add<RebindAdditionalBodyParts>(contexts, config);
    // This and the next two systems make the random draws for new parts: tilt, lifetime and sprite
    // swap delay. They find their parts by being new, so that mark must not be taken off earlier
    // in the list.
    Add<SetBodyPartRotationOffsetSystem>(contexts, config);
    Add<SetBodyPartTimerSystem>(contexts, config);
    Add<SetBodyPartCrossSpriteTimer>(contexts, config);
    Add<ChangeBodyPartViewSpriteOnCrossSpriteTimerComplete>(contexts, config);
    Add<LoadBodyPartViewSystem>(contexts, config);
    Add<SetVorekToRootPoint>(contexts, roomsConfig);
    Add<ChangeBodyPartScaleSystem>(contexts);
    Add<BindBodyPartsSystem>(contexts, config);
    // The parameter was taken by value and is not used again, so it can be moved into the system.
    Add<DrawVorekAnimationInTransitionRoomSystem>(contexts, roomsConfig, std::move(nextRoomNullPoint));
}

} // namespace Vorek::Animations::BodyParts
