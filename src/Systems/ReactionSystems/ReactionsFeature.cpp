#include "Systems/ReactionSystems/ReactionsFeature.h"

#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Reactions/ReactionsConfig.h"
#include "Contexts/Contexts.h"

namespace Vorek::Systems::ReactionSystems {

ReactionsFeature::ReactionsFeature(Contexts&, const ReactionsConfig&, const Configs::ReactionsLogicConfig&)
    : Feature("ReactionsFeature")
{
}

} // namespace Vorek::Systems::ReactionSystems
