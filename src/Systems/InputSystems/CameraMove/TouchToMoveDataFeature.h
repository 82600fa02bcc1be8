/*
 * Declares the feature that groups the touch side of the camera drag, so a parent adds it whole.
 */
#pragma once

#include "Feature.h"

class Contexts;

namespace Vorek::Systems::InputSystems::CameraMove {

// TouchToMoveDataSystem, then HandleFirstMoveTouchSystem.
class TouchToMoveDataFeature final : public Feature {
public:
    explicit TouchToMoveDataFeature(Contexts& contexts);
};

} // namespace Vorek::Systems::InputSystems::CameraMove
