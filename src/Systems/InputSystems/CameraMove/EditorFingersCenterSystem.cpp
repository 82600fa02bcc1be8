/*
 * Polls the right mouse button each frame and writes its state to the shared drag data entity,
 * found once in Initialize.
 */
#include "Systems/InputSystems/CameraMove/EditorFingersCenterSystem.h"

#include "Platform/Input/Input.h"
#include "Systems/InputSystems/CameraMove/CameraMoveData.h"

namespace Vorek::Systems::InputSystems::CameraMove {

EditorFingersCenterSystem::EditorFingersCenterSystem(InputContext& inputContext) : input_(inputContext) {}

void EditorFingersCenterSystem::Initialize() { data_ = &FindCameraMoveData(input_); }

void EditorFingersCenterSystem::Execute()
{
    if (Platform::Input::Input::GetMouseButton(1)) {
        data_->ReplaceEventPosition(Platform::Input::Input::mousePosition());
        data_->isActive(true);
    } else {
        // EventPosition is left alone here, so it keeps the last position of the press.
        data_->isActive(false);
    }
}

} // namespace Vorek::Systems::InputSystems::CameraMove
