/*
 * Runs the touch tracking and the drag restart as one feature.
 */
#include "Systems/InputSystems/CameraMove/TouchToMoveDataFeature.h"

#include "Contexts/Contexts.h"
#include "Systems/InputSystems/CameraMove/HandleFirstMoveTouchSystem.h"
#include "Systems/InputSystems/CameraMove/TouchToMoveDataSystem.h"

namespace Vorek::Systems::InputSystems::CameraMove {

TouchToMoveDataFeature::TouchToMoveDataFeature(Contexts& contexts) : Feature("TouchToMoveDataFeature")
{
    // Has to run first: HandleFirstMoveTouchSystem copies the EventPosition written here, and
    // would otherwise take the previous finger's position.
    Add<TouchToMoveDataSystem>(*contexts.input);
    Add<HandleFirstMoveTouchSystem>(*contexts.input);
}

} // namespace Vorek::Systems::InputSystems::CameraMove
