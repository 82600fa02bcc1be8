/*
 * Joins the two systems of the mouse drag into one feature.
 */
#include "Systems/InputSystems/CameraMove/EditorFingersCenterFeature.h"

#include "Contexts/Contexts.h"
#include "Systems/InputSystems/CameraMove/EditorFingersCenterFirst.h"
#include "Systems/InputSystems/CameraMove/EditorFingersCenterSystem.h"

namespace Vorek::Systems::InputSystems::CameraMove {

EditorFingersCenterFeature::EditorFingersCenterFeature(Contexts& contexts) : Feature("EditorFingersCenterFeature")
{
    // Writes EventPosition before EditorFingersCenterFirst copies it; the other way round, a press
    // would start from an older position.
    Add<EditorFingersCenterSystem>(*contexts.input);
    Add<EditorFingersCenterFirst>(*contexts.input);
}

} // namespace Vorek::Systems::InputSystems::CameraMove
