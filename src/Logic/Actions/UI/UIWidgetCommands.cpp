/*
 * Carries out the story's widget and HUD commands by creating entities in the game context, or by
 * flagging and editing those already there. Some commands pass work on to shared systems, and
 * these may need the triggered object or the lane from the command entity. The commands call none
 * of each other and meet only through entities, so order counts: a text must hold its tag before a
 * hint or a script can be attached by that tag. Where a menu, target, config or room is missing,
 * the command ends early.
 */
#include "Logic/Actions/UI/UIWidgetCommands.h"

#include "Configs/Configs.h"
#include "Configs/Logic/EntityLogicScriptConfig.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Logic/ScriptGraphPriority.h"
#include "Platform/Engine/Engine.h"
#include "Systems/LogicSystems/Actions/ClearHudAnimationActionSystem.h"
#include "Systems/LogicSystems/Actions/EntityActionTargets.h"
#include "Systems/LogicSystems/Actions/SetEntityLogicScriptActionSystem.h"
#include "Systems/LogicSystems/Actions/ShowHudTextActionSystem.h"
#include "Systems/LogicSystems/ReactionsPool/Triggers/FireRoomStateTriggerEventSystem.h"

#include <memory>
#include <vector>

namespace Vorek::ReactionConditionsEditor {

void SetScoresCutsceneAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    // There is no check for a cut-scene already up: each run creates one more entity.
    GameEntity& cutscene = contexts.game->CreateEntity();
    cutscene.AddPoolObjectSamplePath(ViewPath);
    cutscene.isSavableEntity(true);
}

void ActivateSettingsAboutUsAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameEntity* menu = contexts.game->settingsMenuEntity();
    if (menu == nullptr) {
        Platform::Engine::Debug::LogError("SettingsMenu dont exist!!!!");
        return;
    }
    ::SettingsMenuComponent& settings = menu->settingsMenu();
    settings.State = ::SettingsState::AboutUs;
    settings.UserSawAboutUs = false;
    settings.HasAboutUs = true;
    // The fields are written through a reference and not with a Replace call, so this flag is what
    // announces the change. It is set after all three fields, when the state is complete.
    menu->isUpdateViewEvent(true);
}

void ClearHudAnimationActionExecute::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    // The texts give up their tags during this call, so a command that runs later in the same
    // frame no longer finds them by tag.
    Systems::LogicSystems::ClearHudAnimationActionSystem::ExecuteAction(contexts);
}

void SetHudTextTutorialPointerAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    // The tag is looked up on each run, so the hint goes to whichever entity holds it at that
    // moment. A HUD text has to be created before this command runs.
    if (GameEntity* target = ::ContextsExtensions::GetEntityWithTag(*contexts.game, targetId))
        target->ReplaceTutorialGraffitiPointer(type);
}

void SetRateUsAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameContext& game = *contexts.game;
    if (isRemoveAction) {
        // Flagging leaves RateUsState in place, so the group does not change while the loop walks
        // it.
        for (GameEntity* dialog : game.GetGroup(GameMatcher::RateUsState()).GetEntities()) dialog->isDestructed(true);
        return;
    }
    // An open dialog is not looked for: two adds without a remove between them give two dialogs,
    // and one remove then flags both.
    GameEntity& dialog = game.CreateEntity();
    dialog.AddPoolObjectSamplePath(ViewPath);
    dialog.isSavableEntity(true);
    dialog.AddRateUsState(::RateUsState::GradeState, localizationConfig);
    dialog.isUpdateViewEvent(true);
}

void ShowHudTextWithLogicAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer)
{
    // The constructor has already put textKey in place of an empty tagId, so an empty tag here
    // means that both were empty.
    if (tagId.empty()) {
        Platform::Engine::Debug::LogError("ShowHudTextWithLogicAction: no tag and no key for the HUD text of " +
                                          (source.empty() ? std::string("a command") : source));
        return;
    }
    GameEntity& hud = Systems::LogicSystems::ShowHudTextActionSystem::CreateHudText(
        contexts, textKey, isInteractable, tagId, graffitiBatchId, processingTag);
    if (!groupId.empty()) hud.AddGroupId(groupId);
    if (!text25key.empty()) {
        Platform::Engine::Random& random = Platform::Engine::Engine::Current().random();
        // The two draws are separate statements because C++ does not fix the order in which call
        // arguments are evaluated. The limits passed beside each value repeat the range it was
        // drawn from, so change them together.
        const float time = random.Range(1.0f, 5.0f);
        const float time25 = random.Range(1.0f, 2.0f);
        hud.AddText25Frame(textKey, text25key, time, {1.0f, 5.0f}, time25, {1.0f, 2.0f}, false);
    }

    const Configs::RoomsConfig* rooms = EcsExtentions::ServicesExtentions::RoomsConfigOf(*contexts.services);
    Configs::InscriptionScriptLogic* logic = rooms != nullptr ? rooms->GetInscriptionType(scriptType) : nullptr;
    // The text, its group and its second key were all added above, so this return leaves them in
    // place and skips only the script.
    if (logic == nullptr) return;
    // The priorities' tables never change: read once.
    static const int userPriority =
        Constants::LogicReactionsPriority::GetScriptGraphUserPriority(::ScriptGraphUserType::Object);
    static const int priority = Constants::LogicReactionsPriority::GetScriptGraphPriority(::ScriptGraphPriority::Default);
    // The text took the tag over above: it is what a lookup of the tag finds.
    Systems::LogicSystems::SetEntityLogicScriptActionSystem::ExecuteAction(
        contexts, hud, tagId, *logic, userPriority, priority,
        commandContainer.hasTriggeredObjectId() ? commandContainer.triggeredObjectId().Value : 0,
        commandContainer.hasExecuteActionsSystemHashCode() ? commandContainer.executeActionsSystemHashCode().HashCode
                                                           : 0);
}

void SetPosition::ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer)
{
    // The target is resolved anew for each command, so one shared object can move different
    // entities.
    if (GameEntity* target = Systems::LogicSystems::ResolveActionTarget(contexts, commandContainer, targetInfo))
        target->ReplacePosition(position);
}

void SpawnSomethingHereEventAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    const Configs::RoomsConfig* rooms = EcsExtentions::ServicesExtentions::RoomsConfigOf(*contexts.services);
    GameContext& game = *contexts.game;
    if (rooms == nullptr || !game.hasRoomState()) return;
    const std::string current = game.roomState().Value;
    const ::RoomsType type = game.roomState().RoomsType;
    std::string room;
    // With rooms A, B and C in that order and B current, Left or Down gives A, and Right or Up
    // gives C. Another direction leaves the name empty, and the check below then ends the command
    // before an entity is made.
    switch (direction) {
    case ::SwitchDirection::Left:
    case ::SwitchDirection::Down: room = rooms->GetPrevRoom(current, type); break;
    case ::SwitchDirection::Right:
    case ::SwitchDirection::Up: room = rooms->GetNextRoom(current, type); break;
    default: break;
    }
    if (room.empty()) return;
    GameEntity& event = game.CreateEntity();
    event.AddSomethingHereEvent(room);
    event.AddRoomStateEventTrigger(room);
    event.isSavableEntity(true);
}

void SpawnRoomStateEventTrigger::ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer)
{
    GameContext& game = *contexts.game;
    GameEntity& trigger = game.CreateEntity();
    trigger.AddSomethingHereEvent(room);
    trigger.AddRoomStateEventTrigger(room);
    trigger.AddEventStringData(eventData);
    // The trigger already exists here, so returning leaves it waiting. Its components are added
    // before this point because firing hands over the finished entity.
    if (!game.hasRoomState() || game.roomState().Value != room) return;
    const int lane =
        commandContainer.hasExecuteActionsSystemHashCode() ? commandContainer.executeActionsSystemHashCode().HashCode : 0;
    Systems::LogicSystems::FireRoomStateTriggerEventSystem::FireRoomStateTriggerEvent(trigger, contexts, lane);
}

void WaitRestartWidgetAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    // The logged value is isRemoveAction: True announces a removal, False an add.
    Platform::Engine::Debug::Log(std::string("WaitRestartWidget: ") + (isRemoveAction ? "True" : "False"));
    GameContext& game = *contexts.game;
    // Copied: flagging changes nothing of the group, but the add below does.
    thread_local std::vector<GameEntity*> widgets;
    widgets.clear();
    // This filter decides the branch taken below. With two widgets, one of them flagged
    // Destructed, an add collects one and reuses it; with both flagged it collects none and
    // creates a new one. A remove takes both, as setting the flag again changes nothing.
    for (GameEntity* widget : game.GetGroup(GameMatcher::WaitForRestartWidget()).GetEntities())
        if (isRemoveAction || !widget->isDestructed()) widgets.push_back(widget);
    if (isRemoveAction) {
        for (GameEntity* widget : widgets) widget->isDestructed(true);
    } else if (widgets.empty()) {
        GameEntity& widget = game.CreateEntity();
        widget.AddPoolObjectSamplePath(ViewPath);
        widget.isWaitForRestartWidget(true);
        widget.isInNeedView(true);
        widget.AddSortingGroupMember(Constants::SortingOrder::Blackout);
        widget.AddOrderInLayer(0, 0);
        Platform::Engine::Debug::Log("Widget active");
    } else {
        Platform::Engine::Debug::Log("Widget return");
        for (GameEntity* widget : widgets) widget->isInNeedView(true);
    }
    // The vector outlives the call, so it is emptied to keep no entity pointers between runs.
    widgets.clear();
}

} // namespace Vorek::ReactionConditionsEditor
