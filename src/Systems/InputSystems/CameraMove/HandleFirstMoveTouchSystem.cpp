/*
 * Watches the drag data for finger changes and, on one, makes the present position and time the
 * new reference.
 */
#include "Systems/InputSystems/CameraMove/HandleFirstMoveTouchSystem.h"

#include "Platform/Engine/Engine.h"
#include "Systems/InputSystems/CameraMove/CameraMoveData.h"

namespace Vorek::Systems::InputSystems::CameraMove {

HandleFirstMoveTouchSystem::HandleFirstMoveTouchSystem(InputContext& inputContext) : input_(inputContext) {}

void HandleFirstMoveTouchSystem::Initialize() { data_ = &FindCameraMoveData(input_); }

void HandleFirstMoveTouchSystem::Execute()
{
    // Either event is enough: both a new finger and a lifted one can change which touch drives the
    // position.
    if (!data_->isContainsAddFingerEvent() && !data_->isContainsRemoveFingerEvent()) return;
    data_->ReplaceEventLastPosition(data_->eventPosition().Value);
    data_->ReplaceEventLastTime(static_cast<float>(Platform::Engine::Engine::Current().time().timeSinceStart()));
}

} // namespace Vorek::Systems::InputSystems::CameraMove
