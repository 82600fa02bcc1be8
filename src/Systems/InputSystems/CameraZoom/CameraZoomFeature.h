#pragma once

#include "Feature.h"

class Contexts;

namespace Vorek::Systems::InputSystems::CameraZoom {

// The camera zoom's input: InitializeCameraZoomData, CalculateDistanceBetweenTwoFingers,
// CameraZoomStart.
class CameraZoomFeature final : public Feature {
public:
    explicit CameraZoomFeature(Contexts& contexts);
};

} // namespace Vorek::Systems::InputSystems::CameraZoom
