#pragma once

#include "Feature.h"

class Contexts;

namespace Vorek::Systems::InputSystems::CameraMove {

// The camera drag's input: InitializeCameraMoveData, then TouchToMoveDataFeature.
class CameraMoveFeature final : public Feature {
public:
    explicit CameraMoveFeature(Contexts& contexts);
};

} // namespace Vorek::Systems::InputSystems::CameraMove
