#pragma once

// The story's commands for the screen's own elements: zoom frames, the session-ended
// marker, the text HUD's black background and the tutorial pointers. Each keeps only
// the values its node gave it, so one object serves every command of that node; none
// reads the command entity.

#include "Components/FieldTypes.h"
#include "Logic/ILogicCommand.h"

#include <functional>
#include <string>

class GameEntity;

namespace Vorek::ReactionConditionsEditor {

// Creates a zoom frame: an entity with InNeedView, ZoomFrame (IsActive false),
// SavableEntity, Interactable and a new UnsavableId. The zoom frame view plays it; at
// the end of its zoom the frame raises ZoomFrameComplete and is destroyed.
class SetZoomFrameAction final : public ILogicCommand {
public:
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;
};

// Unlocks the settings menu's about page: on the settings entity, State := AboutUs,
// UserSawAboutUs := false, HasAboutUs := true, and the entity is flagged
// UpdateViewEvent so the menu shows the tab and the eyes pulse. Without a settings
// entity it logs the error "SettingsMenu dont exist!!!!" and does nothing more.
class ActivateSettingsAboutUsAction final : public ILogicCommand {
public:
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;
};

// Puts up or takes down the session-ended marker.
//  - Add: creates a marker entity with InNeedView, SessionEndedMarker, SavableEntity,
//    OrderInLayer (0, 0), SortingGroupMember 15, Color white and ColorMapUnit
//    (Gestures, ignoring alpha). Every add makes one more marker.
//  - Remove: flags every SessionEndedMarker entity Destructed and does nothing else.
class SetSessionEndedMarkerAction final : public ILogicCommand {
public:
    explicit SetSessionEndedMarkerAction(bool isRemoveAction) : isRemoveAction(isRemoveAction) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    static constexpr int SortingGroup = 15;

    const bool isRemoveAction;
};

// Shows or hides the text HUD's black background through the services context's
// UITextHudAnimator. Without a registered animator it logs the error
// "No UITextHudAnimator to set the black background: " + "True" or "False" and does
// nothing.
class SetActiveBlackBackgroundAction final : public ILogicCommand {
public:
    explicit SetActiveBlackBackgroundAction(bool isActive) : isActive(isActive) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    const bool isActive;
};

// Flags every TutorialPointer entity Destructed; the end-of-frame clean-up removes
// them and their widgets go back to the pool.
class ClearTutorialPointersLogicCommand final : public ILogicCommand {
public:
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;
};

// Creates a saved tutorial pointer (a gesture hint):
//  1. TutorialPointer (IsActive true, type, speedType), SavableEntity, OrderInLayer
//     (0, 0), SortingGroupMember 14, InNeedView, Color white, ColorMapUnit
//     (Gestures, alpha not ignored);
//  2. Tag when one is given (taken over from any other holder); then
//     setAdditionalComponents on the entity, when set;
//  3. bound to Vorek: InNeedView is cleared (Vorek's head places and shows it).
//     Otherwise, with a room: BindToRoomState (bindToRoom), and InNeedView cleared
//     unless that room is the current one (no room state counts as another room);
//  4. StorageData, so that room loads keep it, and BindToVorekHead = bindToVorek.
class SpawnTutorialPointerLogicCommand final : public ILogicCommand {
public:
    using AdditionalComponents = std::function<void(GameEntity&)>;

    SpawnTutorialPointerLogicCommand(::PointerType type, ::ReactionSpeedType speedType, std::string Tag,
                                     AdditionalComponents setAdditionalComponents, std::string bindToRoom,
                                     bool bindToVorek)
        : setAdditionalComponents(std::move(setAdditionalComponents)), Tag(std::move(Tag)), type(type),
          speedType(speedType), bindToRoom(std::move(bindToRoom)), bindToVorek(bindToVorek)
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    static constexpr int SortingGroup = 14;

    const AdditionalComponents setAdditionalComponents;
    const std::string Tag;
    const ::PointerType type;
    const ::ReactionSpeedType speedType;
    const std::string bindToRoom;
    const bool bindToVorek;
};

} // namespace Vorek::ReactionConditionsEditor
