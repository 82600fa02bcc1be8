#pragma once

// The story commands that choose the interstitial notifications scheduled when the
// game goes to the background: the pattern of their intervals and the pool of their
// title and body keys.

#include "Logic/ILogicCommand.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/ActionLogicNode.h"

#include <memory>
#include <string>

namespace Vorek::Logic::Actions::Notifications {

// Sets InterstitialNotificationSheduler.Pattern on the scheduler entity (made when
// missing) and replaces the component with itself, so its listeners see a change.
class SetInterstitialNotificationPatternAction final : public ILogicCommand {
public:
    explicit SetInterstitialNotificationPatternAction(std::string name) : name(std::move(name)) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    std::string name;
};

// The same for InterstitialNotificationSheduler.Pool.
class SetInterstitialNotificationPoolAction final : public ILogicCommand {
public:
    explicit SetInterstitialNotificationPoolAction(std::string name) : name(std::move(name)) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    std::string name;
};

// Field "Name" (text).
class SetInterstitialNotificationPatternActionNode final : public ReactionConditionsEditor::VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override { return "SetInterstitialNotificationPattern: " + Name; }

    std::string Name;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Field "Name" (text).
class SetInterstitialNotificationPoolActionNode final : public ReactionConditionsEditor::VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override { return "SetInterstitialNotificationPool: " + Name; }

    std::string Name;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

} // namespace Vorek::Logic::Actions::Notifications
