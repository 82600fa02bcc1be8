#pragma once

#include "Components/FieldTypes.h"
#include "Logic/ILogicCommand.h"

namespace Vorek::Logic::Actions::Reactions {

// Gives the target a device-shake detector, with an endless camera shaking when
// withShakeEffect is set, or takes both away again. The target is resolved against
// the process data of the run that made the command.
//  - Add: ShakeDetector (zero vector, 0) when absent; with withShakeEffect and no
//    CameraShakeController yet, CameraShakeController with duration 1..3, power
//    0.2..0.5, pause 0..2 and the pause timer at 0. A second add changes nothing.
//  - Remove: ShakeDetector when present; when the target holds the
//    CameraShakeController, that too, and every camera shaker stops at once.
// A target that does not resolve logs "Entity not fount with target: <name>".
class SetRemoveShakeDetectorAction final : public ILogicCommand {
public:
    SetRemoveShakeDetectorAction(ActionTargetInfo target, bool isRemove, bool withShakeEffect)
        : Target(std::move(target)), isRemove(isRemove), withShakeEffect(withShakeEffect)
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    ActionTargetInfo Target;
    bool isRemove;
    bool withShakeEffect;
};

} // namespace Vorek::Logic::Actions::Reactions
