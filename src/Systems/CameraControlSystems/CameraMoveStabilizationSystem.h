#pragma once

namespace Vorek::Systems::CameraControlSystems {

// Keeps the camera on one axis while the player drags it.
class CameraMoveStabilizationSystem {
public:
    enum class StabilizationAxis : int { None = 0, Horizontal = 1, Vertical = 2 };
};

} // namespace Vorek::Systems::CameraControlSystems
