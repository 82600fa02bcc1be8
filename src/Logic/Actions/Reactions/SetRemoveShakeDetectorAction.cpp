/*
 * Resolves the target and then takes either the remove or the add branch. Each component is tested
 * before it is added or removed, so a command can meet a target that holds both, one or neither.
 */
#include "Logic/Actions/Reactions/SetRemoveShakeDetectorAction.h"

#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"
#include "Services/Camera/ICameraShaker.h"
#include "Systems/LogicSystems/Actions/EntityActionTargets.h"

#include <string>

namespace Vorek::Logic::Actions::Reactions {

void SetRemoveShakeDetectorAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer)
{
    GameEntity* target = Systems::LogicSystems::ResolveActionTarget(contexts, commandContainer, Target);
    if (target == nullptr) {
        Platform::Engine::Debug::LogError(std::string(ActionTargetInfo::notFoundLogText) + Target.GetTargetName());
        return;
    }

    if (isRemove) {
        if (target->hasShakeDetector()) target->RemoveShakeDetector();
        // The detector is already gone by now, so this return skips only the camera part. Shakers
        // are cleared only if this target held the controller; removing a plain detector leaves
        // running shakes alone.
        if (!target->hasCameraShakeController()) return;
        target->RemoveCameraShakeController();
        for (GameEntity* camera : contexts.game->GetGroup(GameMatcher::CameraShakerView()).GetEntities())
            if (const auto& shaker = camera->cameraShakerView().Shaker) shaker->Clear();
        return;
    }

    if (!target->hasShakeDetector()) target->AddShakeDetector({}, 0.0f);
    // Tested apart from the detector, so a later add with the effect can still give the controller
    // to a target that has only the detector. An add without the effect does not take an existing
    // controller away.
    if (withShakeEffect && !target->hasCameraShakeController())
        target->AddCameraShakeController({1.0f, 3.0f}, {0.2f, 0.5f}, {0.0f, 2.0f}, 0.0f);
}

} // namespace Vorek::Logic::Actions::Reactions
