#pragma once

// The story's commands for widgets and HUD pieces: the score cut-scene, the settings
// menu's about page, clearing the HUD texts, the HUD-text tutorial hint, the rate-us
// dialog, HUD texts that run inscription logic, positions of targets, something-here
// events and room triggers, and the restart-wait widget. Each keeps only the values
// its node gave it, so one object serves every command of that node; what one run
// needs of the command entity is read from it.

#include "Components/FieldTypes.h"
#include "Logic/ILogicCommand.h"
#include "Platform/Engine/ValueTypes.h"

#include <string>

class Contexts;

namespace Vorek::ReactionConditionsEditor {

// Creates a savable entity with PoolObjectSamplePath "ScoresCutsceneView"; the cut-scene
// view raises VideoComplete for it when it ends.
class SetScoresCutsceneAction final : public ILogicCommand {
public:
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    static constexpr const char* ViewPath = "ScoresCutsceneView";
};

// Opens the settings menu's about page: on the unique SettingsMenu, in place, State
// AboutUs, UserSawAboutUs false, HasAboutUs true, and UpdateViewEvent so its view
// refreshes. Without a settings menu: the error "SettingsMenu dont exist!!!!".
class ActivateSettingsAboutUsAction final : public ILogicCommand {
public:
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;
};

// Clears the text HUD (ClearHudAnimationActionSystem.ExecuteAction): every HUD text is
// flagged Destructed and gives up its Tag and ActionProcessingTag at once.
class ClearHudAnimationActionExecute final : public ILogicCommand {
public:
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;
};

// Gives the entity tagged `targetId` the hint TutorialGraffitiPointer (`type`), added
// or replaced; nothing when no entity holds the tag.
class SetHudTextTutorialPointerAction final : public ILogicCommand {
public:
    SetHudTextTutorialPointerAction(std::string targetId, ::TutorialGraffitiPointerType type)
        : targetId(std::move(targetId)), type(type)
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    const std::string targetId;
    const ::TutorialGraffitiPointerType type;
};

// Add: creates the rate-us dialog, a savable entity with PoolObjectSamplePath
// "RateUsView", RateUsState (GradeState, localizationConfig) and UpdateViewEvent.
// Remove: flags every RateUsState entity Destructed.
class SetRateUsAction final : public ILogicCommand {
public:
    SetRateUsAction(std::string localizationConfig, bool isRemoveAction)
        : localizationConfig(std::move(localizationConfig)), isRemoveAction(isRemoveAction)
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    static constexpr const char* ViewPath = "RateUsView";

    const std::string localizationConfig;
    const bool isRemoveAction;
};

// A HUD text that runs inscription logic:
//  1. the HUD text of ShowHudTextActionSystem.CreateHudText (textKey, isInteractable,
//     tagId, graffitiBatchId, processingTag), which takes the tag over;
//  2. GroupId (groupId) when given;
//  3. Text25Frame when text25key is given: the text now and then shows that key, every
//     1 to 5 s for 1 to 2 s (both drawn now);
//  4. the rooms config's inscription logic of scriptType, attached by the tag as an
//     object script of default priority, under the command's process data, triggered
//     object and lane. Without such logic the HUD text stays plain.
// The tag is textKey when no tagId is given. Without either (no tag to attach the
// logic by) an error line names `source` (the node) and nothing is created.
class ShowHudTextWithLogicAction final : public ILogicCommand {
public:
    ShowHudTextWithLogicAction(::InscriptionScriptType scriptType, std::string textKey, bool isInteractable,
                               std::string tagId, std::string graffitiBatchId, std::string processingTag,
                               std::string groupId, std::string text25Key, std::string source = {})
        : textKey(textKey), text25key(std::move(text25Key)), isInteractable(isInteractable),
          tagId(tagId.empty() ? std::move(textKey) : std::move(tagId)), graffitiBatchId(std::move(graffitiBatchId)),
          processingTag(std::move(processingTag)), scriptType(scriptType), groupId(std::move(groupId)),
          source(std::move(source))
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    const std::string textKey;
    const std::string text25key;
    const bool isInteractable;
    const std::string tagId;
    const std::string graffitiBatchId;
    const std::string processingTag;
    const ::InscriptionScriptType scriptType;
    const std::string groupId;
    // Who built the command, for the error line: the node's UID or a config's name.
    const std::string source;
};

// Moves the target (resolved against the command's process data) to `position`
// (Position replaced); nothing without a target.
class SetPosition final : public ILogicCommand {
public:
    SetPosition(::ActionTargetInfo targetInfo, Platform::Engine::Vector3 position)
        : targetInfo(std::move(targetInfo)), position(position)
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    const ::ActionTargetInfo targetInfo;
    const Platform::Engine::Vector3 position;
};

// Marks the room beside the current one: Left and Down take the room before it in
// the rooms config's ring, Right and Up the room after it; the room gets a savable
// entity with SomethingHereEvent and RoomStateEventTrigger. Nothing without a rooms
// config, a room state or a room (None).
class SpawnSomethingHereEventAction final : public ILogicCommand {
public:
    SpawnSomethingHereEventAction(std::string tag, ::SwitchDirection direction)
        : tag(std::move(tag)), direction(direction)
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    // Not used by the command.
    const std::string tag;
    const ::SwitchDirection direction;
};

// A room trigger that is not saved: SomethingHereEvent (room), RoomStateEventTrigger
// (room) and EventStringData (eventData). In the current room it fires at once
// (FireRoomStateTriggerEventSystem.FireRoomStateTriggerEvent on the command's lane);
// otherwise it waits until that room is entered.
class SpawnRoomStateEventTrigger final : public ILogicCommand {
public:
    SpawnRoomStateEventTrigger(std::string room, std::string eventData)
        : room(std::move(room)), eventData(std::move(eventData))
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    const std::string room;
    const std::string eventData;
};

// The restart-wait widget; logs "WaitRestartWidget: " and True or False first.
//  - Remove: flags every WaitForRestartWidget entity Destructed.
//  - Add without a live widget: creates one (PoolObjectSamplePath
//    "WaitRestartWidgetView", WaitForRestartWidget, InNeedView, SortingGroupMember 178,
//    OrderInLayer (0, 0); not saved) and logs "Widget active".
//  - Add with live widgets: logs "Widget return" and flags them InNeedView.
// A widget on its way out (flagged Destructed) is not live, so a remove followed by an
// add in one frame puts a new widget up.
class WaitRestartWidgetAction final : public ILogicCommand {
public:
    explicit WaitRestartWidgetAction(bool isRemoveAction) : isRemoveAction(isRemoveAction) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    static constexpr const char* ViewPath = "WaitRestartWidgetView";

    const bool isRemoveAction;
};

} // namespace Vorek::ReactionConditionsEditor
