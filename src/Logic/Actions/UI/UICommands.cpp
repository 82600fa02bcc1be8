/*
 * Interface commands that mostly work by creating or flagging game entities: the zoom frame, the
 * session-ended marker and the tutorial pointers are new entities, while the settings menu is
 * changed in place. The black background is the exception, as it calls the HUD animator directly.
 * Removal here only flags entities as Destructed and leaves the destroying to others.
 */
#include "Logic/Actions/UI/UICommands.h"

#include "Contexts/Contexts.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Extentions/TagExtentions.h"
#include "Platform/Engine/Engine.h"
#include "Services/UITextHud/UITextHudAnimator.h"
#include "Services/UITextHud/UITextHudServices.h"

#include <string>

namespace Vorek::ReactionConditionsEditor {

using Platform::Engine::Color;

void SetZoomFrameAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameEntity& frame = contexts.game->CreateEntity();
    frame.isInNeedView(true);
    frame.AddZoomFrame(false);
    frame.isSavableEntity(true);
    frame.isInteractable(true);
    frame.AddUnsavableId(EcsExtentions::ServicesExtentions::NextUnsavableId(*contexts.services));
}

void ActivateSettingsAboutUsAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameEntity* const settings = contexts.game->settingsMenuEntity();
    if (settings == nullptr) {
        Platform::Engine::Debug::LogError("SettingsMenu dont exist!!!!");
        return;
    }
    ::SettingsMenuComponent& menu = settings->settingsMenu();
    // The menu is a reference into the component, so these writes replace nothing; the
    // UpdateViewEvent flag set after them marks the entity for a view update.
    menu.State = ::SettingsState::AboutUs;
    menu.UserSawAboutUs = false;
    menu.HasAboutUs = true;
    settings->isUpdateViewEvent(true);
}

void SetSessionEndedMarkerAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameContext& game = *contexts.game;
    if (isRemoveAction) {
        // Each add creates another marker without looking for an existing one, so remove goes
        // through the whole group.
        for (GameEntity* marker : game.GetGroup(GameMatcher::SessionEndedMarker()).GetEntities())
            marker->isDestructed(true);
        return;
    }
    GameEntity& marker = game.CreateEntity();
    marker.isInNeedView(true);
    marker.isSessionEndedMarker(true);
    marker.isSavableEntity(true);
    marker.AddOrderInLayer(0, 0);
    marker.AddSortingGroupMember(SortingGroup);
    marker.AddColor(Color::white());
    marker.AddColorMapUnit(::ColorUnit::Gestures, true);
}

void SetActiveBlackBackgroundAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    ::UITextHudAnimator* animator = Services::UITextHud::FindAnimator(contexts);
    // Without an animator the request is only logged; it is not kept for later.
    if (animator == nullptr) {
        Platform::Engine::Debug::LogError(std::string("No UITextHudAnimator to set the black background: ") +
                                          (isActive ? "True" : "False"));
        return;
    }
    animator->SetActiveBlackBackground(isActive);
}

void ClearTutorialPointersLogicCommand::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    // Flags every pointer, whatever its type, tag or room.
    for (GameEntity* pointer : contexts.game->GetGroup(GameMatcher::TutorialPointer()).GetEntities())
        pointer->isDestructed(true);
}

void SpawnTutorialPointerLogicCommand::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameContext& game = *contexts.game;
    GameEntity& pointer = game.CreateEntity();
    pointer.AddTutorialPointer(true, type, speedType);
    pointer.isSavableEntity(true);
    pointer.AddOrderInLayer(0, 0);
    pointer.AddSortingGroupMember(SortingGroup);
    pointer.isInNeedView(true);
    pointer.AddColor(Color::white());
    pointer.AddColorMapUnit(::ColorUnit::Gestures, false);

    if (!Tag.empty()) Extentions::TagExtentions::TakeOverTag(game, pointer, Tag);
    // The optional callback runs before the binding below, so a hidden state chosen there wins
    // over an InNeedView set by the callback.
    if (setAdditionalComponents) setAdditionalComponents(pointer);

    // Binding to Vorek takes precedence: when it is set, bindToRoom is ignored and no
    // BindToRoomState is added.
    if (bindToVorek) {
        pointer.isInNeedView(false);
    } else if (!bindToRoom.empty()) {
        pointer.AddBindToRoomState(bindToRoom);
        // A pointer bound to room "A" stays in view only if the current room is "A"; with no room
        // state it is hidden too.
        const bool current = game.hasRoomState() && game.roomState().Value == bindToRoom;
        if (!current) pointer.isInNeedView(false);
    }

    pointer.isStorageData(true);
    pointer.isBindToVorekHead(bindToVorek);
}

} // namespace Vorek::ReactionConditionsEditor
