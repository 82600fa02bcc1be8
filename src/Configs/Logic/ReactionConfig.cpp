/*
 * Starts a script reaction without the common pool its base constructor lists, and passes its type
 * and script name to the entity.
 */
#include "Configs/Logic/ReactionConfig.h"

#include "LogicConfig/LogicConfigEntity.h"

namespace Vorek::Configs {

ScriptReactionConfig::ScriptReactionConfig() { ReactionPools.clear(); }

void ScriptReactionConfig::AddReactionComponents(LogicConfigEntity& reactionEntity) const
{
    reactionEntity.AddLogicReactionType(LogicReactionType);
    reactionEntity.AddBindToLogicScript(ScriptName);
}

} // namespace Vorek::Configs
