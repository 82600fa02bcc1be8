/*
 * Measures the gap between two touches each frame and stores it in the shared zoom data for the
 * systems that run later.
 */
#include "Systems/InputSystems/CameraZoom/CalculateDistanceBetweenTwoFingers.h"

#include "Input/InputMatcher.h"
#include "Systems/InputSystems/CameraZoom/CameraZoomData.h"

namespace Vorek::Systems::InputSystems::CameraZoom {

CalculateDistanceBetweenTwoFingers::CalculateDistanceBetweenTwoFingers(InputContext& inputContext)
    : input_(inputContext), touches_(inputContext.GetGroup(InputMatcher::Touch()))
{
}

void CalculateDistanceBetweenTwoFingers::Initialize() { data_ = &FindCameraZoomData(input_); }

void CalculateDistanceBetweenTwoFingers::Execute()
{
    // This guard also makes the two buffer reads below valid.
    if (touches_.count() != 2) return;
    touches_.GetEntities(buffer_);
    // Touches at (0, 0) and (30, 40) give 50; their order in the buffer does not matter.
    data_->ReplaceEventDistance(
        Platform::Engine::Vector2::Distance(buffer_[0]->eventPosition().Value, buffer_[1]->eventPosition().Value));
}

} // namespace Vorek::Systems::InputSystems::CameraZoom
