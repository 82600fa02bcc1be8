/*
 * Creates a HUD text and then decorates it step by step: the group, the 25th-frame text and the
 * inscription script, each skipped when its input is absent. The text is created first, so it
 * stays on screen even when no script can be attached. A second command clears the HUD texts
 * through its action system.
 */
#include "Logic/Actions/UI/HudTextWithLogicCommands.h"

#include "Configs/Configs.h"
#include "Configs/Logic/EntityLogicScriptConfig.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Logic/ScriptGraphPriority.h"
#include "Platform/Engine/Engine.h"
#include "Systems/LogicSystems/Actions/ClearHudAnimationActionSystem.h"
#include "Systems/LogicSystems/Actions/SetEntityLogicScriptActionSystem.h"
#include "Systems/LogicSystems/Actions/ShowHudTextActionSystem.h"

namespace Vorek::ReactionConditionsEditor {

void ShowHudTextWithLogicAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer)
{
    GameEntity& hud = Systems::LogicSystems::ShowHudTextActionSystem::CreateHudText(
        contexts, textKey, isInteractable, tagId, graffitiBatchId, processingTag);
    if (!groupId.empty()) hud.ReplaceGroupId(groupId);
    // Random numbers are drawn only when there is a 25th-frame key. The bounds are passed next to
    // the drawn times, so keep them equal: draws of 3.2 and 1.4 go with {1, 5} and {1, 2}.
    if (!text25key.empty()) {
        auto& random = Platform::Engine::Engine::Current().random();
        const float time = random.Range(1.0f, 5.0f);
        const float time25 = random.Range(1.0f, 2.0f);
        hud.ReplaceText25Frame(textKey, text25key, time, {1.0f, 5.0f}, time25, {1.0f, 2.0f}, false);
    }
    ServicesContext& services = *contexts.services;
    const Configs::RoomsConfig* rooms = services.hasConfigsService() && services.configsService().Value
                                            ? services.configsService().Value->RoomsConfig.get()
                                            : nullptr;
    // A missing service, a null configuration or a null rooms configuration all lead to no logic,
    // and the text then stays without a script.
    Configs::InscriptionScriptLogic* logic = rooms != nullptr ? rooms->GetInscriptionType(scriptType) : nullptr;
    if (logic == nullptr || !hud.hasTag()) return;
    ::ActionTargetInfo target;
    // The script finds the text by tag, not by entity, hence the hasTag check above.
    target.TargetType = ::ActionTargetType::TagId;
    target.Tag = hud.tag().Value;
    // The ids of the running process, the trigger and the executing system are handed on from the
    // command container; 0 is passed for each one it lacks.
    Systems::LogicSystems::SetEntityLogicScriptActionSystem::ExecuteAction(
        contexts, target, logic->GetEntityScriptLogicRuntime(),
        commandContainer.hasActionsExecutionProcessDataId() ? commandContainer.actionsExecutionProcessDataId().Value
                                                            : 0,
        Constants::LogicReactionsPriority::GetScriptGraphUserPriority(::ScriptGraphUserType::Object),
        Constants::LogicReactionsPriority::GetScriptGraphPriority(ScriptGraphPriority::Default),
        commandContainer.hasTriggeredObjectId() ? commandContainer.triggeredObjectId().Value : 0,
        commandContainer.hasExecuteActionsSystemHashCode() ? commandContainer.executeActionsSystemHashCode().HashCode
                                                           : 0);
}

void ClearHudAnimationActionExecute::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    Systems::LogicSystems::ClearHudAnimationActionSystem::ExecuteAction(contexts);
}

} // namespace Vorek::ReactionConditionsEditor
