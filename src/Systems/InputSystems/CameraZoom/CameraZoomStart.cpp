/*
 * Resets the zoom's reference time and distance in a frame where a finger is added, using the
 * distance already stored in the zoom data.
 */
#include "Systems/InputSystems/CameraZoom/CameraZoomStart.h"

#include "Input/InputMatcher.h"
#include "Platform/Engine/Engine.h"
#include "Systems/InputSystems/CameraZoom/CameraZoomData.h"

namespace Vorek::Systems::InputSystems::CameraZoom {

CameraZoomStart::CameraZoomStart(InputContext& inputContext)
    : input_(inputContext), touches_(inputContext.GetGroup(InputMatcher::Touch()))
{
}

void CameraZoomStart::Initialize() { data_ = &FindCameraZoomData(input_); }

void CameraZoomStart::Execute()
{
    if (touches_.count() == 0 || !data_->isContainsAddFingerEvent()) return;
    data_->ReplaceEventLastTime(static_cast<float>(Platform::Engine::Engine::Current().time().timeSinceStart()));
    // With a single touch no new distance is measured, so this copies the last stored one.
    data_->ReplaceEventLastDistance(data_->eventDistance().Value);
}

} // namespace Vorek::Systems::InputSystems::CameraZoom
