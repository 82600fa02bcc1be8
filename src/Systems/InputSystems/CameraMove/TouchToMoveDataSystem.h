#pragma once

#include "Input/InputEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class InputContext;

namespace Vorek::Systems::InputSystems::CameraMove {

// The drag follows exactly one finger: the system keeps the frame's touches of
// fingers that are down and not ending, as the touches come and go, and makes the
// move data Active with that touch's position while there is exactly one.
class TouchToMoveDataSystem final : public Platform::Ecs::IInitializeSystem, public Platform::Ecs::IExecuteSystem {
public:
    explicit TouchToMoveDataSystem(InputContext& inputContext);
    ~TouchToMoveDataSystem() override;
    TouchToMoveDataSystem(const TouchToMoveDataSystem&) = delete;
    TouchToMoveDataSystem& operator=(const TouchToMoveDataSystem&) = delete;

    // Fails with std::logic_error "cameraMoveData is null" without the data entity.
    void Initialize() override;
    void Execute() override;

private:
    void Join(InputEntity& touch);
    void Leave(InputEntity& touch);

    InputContext& input_;
    Platform::Ecs::Group<InputEntity>& touches_;
    InputEntity* data_ = nullptr;
    // The dragging touches; a handful at most.
    std::vector<InputEntity*> dragging_;
    int addedToken_ = 0;
    int removedToken_ = 0;
    int updatedToken_ = 0;
};

} // namespace Vorek::Systems::InputSystems::CameraMove
