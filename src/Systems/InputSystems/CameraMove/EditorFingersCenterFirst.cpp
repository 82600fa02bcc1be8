/*
 * Detects the first frame of a right button press with a flag and copies the drag's position and
 * the time into its reference values.
 */
#include "Systems/InputSystems/CameraMove/EditorFingersCenterFirst.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Input/Input.h"
#include "Systems/InputSystems/CameraMove/CameraMoveData.h"

namespace Vorek::Systems::InputSystems::CameraMove {

EditorFingersCenterFirst::EditorFingersCenterFirst(InputContext& inputContext) : input_(inputContext) {}

void EditorFingersCenterFirst::Initialize() { data_ = &FindCameraMoveData(input_); }

void EditorFingersCenterFirst::Execute()
{
    if (!Platform::Input::Input::GetMouseButton(1)) {
        armed_ = true;
        return;
    }
    if (!armed_) return;
    // Held frames after the first stop at the check above, so the reference is set once per press.
    armed_ = false;
    data_->ReplaceEventLastPosition(data_->eventPosition().Value);
    data_->ReplaceEventLastTime(static_cast<float>(Platform::Engine::Engine::Current().time().timeSinceStart()));
}

} // namespace Vorek::Systems::InputSystems::CameraMove
