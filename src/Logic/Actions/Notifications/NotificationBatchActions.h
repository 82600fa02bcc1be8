#pragma once

// The story commands that choose the mood notification batch scheduled when the game
// goes to the background. Like their callers elsewhere, these classes sit in the
// global namespace.

#include "Logic/ILogicCommand.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/ActionLogicNode.h"

#include <memory>
#include <string>

// Replaces the unique MoodNotificationsSheduler with batchId and drops the
// MoodNotificationShedulerTimeData of that batch, so that its schedule starts afresh.
class SetNotificationBatchAction final : public ILogicCommand {
public:
    explicit SetNotificationBatchAction(std::string batchId) : batchId(std::move(batchId)) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    std::string batchId;
};

// Replaces the unique MoodNotificationsSheduler with "": no batch.
class ClearNotificationBatchAction final : public ILogicCommand {
public:
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    // Never set and not read.
    std::string batchId;
};

// Field "Notifications": a notification batch asset ("@name"); the command carries
// its name, "" when no asset is set.
class SetNotificationBatchActionNode final : public Vorek::ReactionConditionsEditor::VerticalCommandLogicNode {
public:
    void ReadFields(Vorek::Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override { return "Set notification batch: " + Notifications; }

    // The batch asset's name.
    std::string Notifications;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// No fields.
class ClearNotificationBatchActionNode final : public Vorek::ReactionConditionsEditor::VerticalCommandLogicNode {
public:
    std::string DisplayName() const override { return "Clear notifications batch"; }

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};
