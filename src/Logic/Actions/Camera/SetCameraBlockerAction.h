#pragma once

// Sets the directions in which the camera may not move: replaces the unique
// CameraBlock with a fresh set of the distinct directions of the list, in their first
// order (an empty list blocks nothing), and flags its holder SavableEntity. The camera
// blocker clamps the camera in those directions every frame. Kept in configuration
// assets too; one object serves every command of its node.

#include "Components/FieldTypes.h"
#include "Logic/ILogicCommand.h"

#include <memory>
#include <vector>

class Contexts;

class SetCameraBlockerAction final : public ILogicCommand {
public:
    explicit SetCameraBlockerAction(std::shared_ptr<const std::vector<::SwitchDirection>> blockDirection)
        : blockDirection(std::move(blockDirection))
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    // The node's own list; null blocks nothing.
    const std::shared_ptr<const std::vector<::SwitchDirection>> blockDirection;
};
