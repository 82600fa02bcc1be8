/*
 * Switches the unique MoodNotificationsSheduler between a batch id and the empty id. The set node
 * passes its asset name on as that id, while the clear node has nothing to read.
 */
#include "Logic/Actions/Notifications/NotificationBatchActions.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Platform/Graph/NodeFields.h"

void SetNotificationBatchAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameContext& game = *contexts.game;
    game.ReplaceMoodNotificationsSheduler(batchId);
    // Looked up by batch id, so time data kept for other batches stays. A batch that has none
    // needs no work.
    if (GameEntity* timeData = ContextsExtensions::GetEntityWithMoodNotificationShedulerTimeData(game, batchId))
        timeData->RemoveMoodNotificationShedulerTimeData();
}

void ClearNotificationBatchAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    // Time data is not touched here; it is dropped only when its batch is set again.
    contexts.game->ReplaceMoodNotificationsSheduler("");
}

void SetNotificationBatchActionNode::ReadFields(Vorek::Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    Notifications = fields.AssetReference("Notifications");
}

std::shared_ptr<ILogicCommand> SetNotificationBatchActionNode::GetLogic() const
{
    return std::make_shared<SetNotificationBatchAction>(Notifications);
}

std::shared_ptr<ILogicCommand> ClearNotificationBatchActionNode::GetLogic() const
{
    return std::make_shared<ClearNotificationBatchAction>();
}
