#pragma once

#include "Logic/BaseReactionActionsCommandFactory.h"

#include <memory>

namespace Vorek::Configs {
class ReactionConfig;
}

// The command factory of a compiled reaction: it keeps the reaction's record beside
// the action nodes whose components every command of the reaction receives.
class ConfigurableReacitonActionsCommandFactory final : public BaseReactionActionsCommandFactory {
public:
    explicit ConfigurableReacitonActionsCommandFactory(std::shared_ptr<const Vorek::Configs::ReactionConfig> reactionConfig)
        : reactionConfig_(std::move(reactionConfig))
    {
    }

    // The base's command, to which the reaction's record then adds its own
    // components (ReactionConfig::AddReactionComponents).
    LogicConfigEntity* CreateCommand(Contexts& contexts, std::uint64_t actionsExecutionProcessDataId) override;

    const Vorek::Configs::ReactionConfig& reactionConfig() const { return *reactionConfig_; }

protected:
    std::string OwnerName() const override;

private:
    std::shared_ptr<const Vorek::Configs::ReactionConfig> reactionConfig_;
};
