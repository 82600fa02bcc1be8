/*
 * Graph nodes read a name from their fields and build a command from it, and the command writes
 * that name into one field of the scheduler component. Both commands work on the entity that
 * GetInterstitialShedulerEntity returns, so Pattern and Pool can be set in either order without
 * one undoing the other.
 */
#include "Logic/Actions/Notifications/InterstitialNotificationActions.h"

#include "Configs/Notifications/InterstitialNotificationsConfig.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Platform/Graph/NodeFields.h"

namespace Vorek::Logic::Actions::Notifications {

void SetInterstitialNotificationPatternAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameEntity& sheduler = Configs::InterstitialNotificationsConfig::GetInterstitialShedulerEntity(contexts);
    auto& component = sheduler.interstitialNotificationSheduler();
    // Written through a reference, so Pool and the rest of the component keep their values. The
    // assignment alone notifies nobody, which is why the same component is then passed to
    // ReplaceComponent.
    component.Pattern = name;
    sheduler.ReplaceComponent(GameComponentsLookup::InterstitialNotificationSheduler, &component);
}

void SetInterstitialNotificationPoolAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameEntity& sheduler = Configs::InterstitialNotificationsConfig::GetInterstitialShedulerEntity(contexts);
    auto& component = sheduler.interstitialNotificationSheduler();
    component.Pool = name;
    sheduler.ReplaceComponent(GameComponentsLookup::InterstitialNotificationSheduler, &component);
}

void SetInterstitialNotificationPatternActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    Name = fields.String("Name");
}

std::shared_ptr<ILogicCommand> SetInterstitialNotificationPatternActionNode::GetLogic() const
{
    // The command receives its own copy of the name, so ReadFields must have run before this, and
    // a later change to the node does not reach a command already made.
    return std::make_shared<SetInterstitialNotificationPatternAction>(Name);
}

void SetInterstitialNotificationPoolActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    Name = fields.String("Name");
}

std::shared_ptr<ILogicCommand> SetInterstitialNotificationPoolActionNode::GetLogic() const
{
    return std::make_shared<SetInterstitialNotificationPoolAction>(Name);
}

} // namespace Vorek::Logic::Actions::Notifications
