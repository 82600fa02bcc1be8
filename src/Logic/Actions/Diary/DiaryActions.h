#pragma once

// The story commands of the diary: adding a note and switching its notifications.
// Like their callers elsewhere, these classes sit in the global namespace.

#include "Logic/ILogicCommand.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/ActionLogicNode.h"

#include <memory>
#include <string>

// Appends a record of the note (now, no views) to the unique Diary, gives the diary
// entity the note's notification texts (DiaryNotificationSheduler) and flags it
// ApplicationPauseObserver. A note the diary config lacks adds nothing; without a
// diary nothing happens. Each call appends a record, also for a note added before.
class AddDiaryNoteAction final : public ILogicCommand {
public:
    explicit AddDiaryNoteAction(std::string noteId) : noteId(std::move(noteId)) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    std::string noteId;
};

// Sets the diary entity's ActiveSheduler flag to isActive; nothing without a diary.
class ActiveDiaryNotificationsAction final : public ILogicCommand {
public:
    explicit ActiveDiaryNotificationsAction(bool isActive) : isActive(isActive) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    bool isActive;
};

// Field "NoteId" (text).
class AddDiaryNoteActionNode final : public Vorek::ReactionConditionsEditor::VerticalCommandLogicNode {
public:
    void ReadFields(Vorek::Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override { return "Add diary note: " + NoteId; }

    std::string NoteId;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Field "IsInactive" (bool); the command activates the notifications unless it is set.
class SetActiveDiaryNotificationsActionNode final : public Vorek::ReactionConditionsEditor::VerticalCommandLogicNode {
public:
    void ReadFields(Vorek::Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override
    {
        return std::string("Set diary notification: ") + (IsInactive ? "inactive" : "active");
    }

    bool IsInactive = false;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};
