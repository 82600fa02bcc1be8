/*
 * Puts the input systems together in the order their data requires. The first creates the touch
 * entities, the next three may change the object a touch carries, and the finger flags and camera
 * features follow. The systems work on shared context entities instead of calling one another.
 */
#include "Systems/InputSystems/InputFeature.h"

#include "Contexts/Contexts.h"
#include "Systems/InputSystems/CameraMove/CameraMoveFeature.h"
#include "Systems/InputSystems/CameraZoom/CameraZoomFeature.h"
#include "Systems/InputSystems/IgnoreInvalidGraffitiTouchObjectSystem.h"
#include "Systems/InputSystems/InputContainerCheckTouchEventsSystem.h"
#include "Systems/InputSystems/SetMaximumOrderInLayerInputEventObjectSystem.h"
#include "Systems/InputSystems/TouchesEmmitSystem.h"
#include "Systems/InputSystems/TranslateVorekSequencesTouchesToVorekState.h"

namespace Vorek::Systems::InputSystems {

InputFeature::InputFeature(Contexts& contexts) : Feature("InputFeature")
{
    Add<TouchesEmmitSystem>(*contexts.input, *contexts.services);
    Add<SetMaximumOrderInLayerInputEventObjectSystem>(*contexts.input, *contexts.services);
    // After the choice by order, which may itself make an inscription mesh the touch's object.
    Add<IgnoreInvalidGraffitiTouchObjectSystem>(*contexts.input, *contexts.services, *contexts.game);
    // Also after that choice, which raycasts anew and could put the sequence's object back.
    Add<TranslateVorekSequencesTouchesToVorekState>(*contexts.game, *contexts.input);
    Add<InputContainerCheckTouchEventsSystem>(*contexts.input);
    Add<CameraMove::CameraMoveFeature>(contexts);
    Add<CameraZoom::CameraZoomFeature>(contexts);
}

} // namespace Vorek::Systems::InputSystems
