/*
 * Resolves a point set by name through the optional configuration service and installs the result
 * as the unique MoodPoints.
 */
#include "Logic/Actions/Moods/ChangeMoodPointsSetAction.h"

#include "Configs/Configs.h"
#include "Configs/Reactions/MoodPointsConfig.h"
#include "Contexts/Contexts.h"
#include "Services/ServicesContext.h"

#include <memory>

namespace Vorek::ReactionConditionsEditor {

void ChangeMoodPointsSetAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    const auto configs =
        contexts.services->hasConfigsService() ? contexts.services->configsService().Value : nullptr;
    // The service's pointer and its MoodPointsConfig are both tested before the lookup, so either
    // one missing leads to a fresh MoodPointsSet, and the replace below runs on either path.
    std::shared_ptr<::MoodPointsSet> set = configs && configs->MoodPointsConfig
                                               ? configs->MoodPointsConfig->GetPointsSet(setName)
                                               : std::make_shared<::MoodPointsSet>();
    contexts.calculations->ReplaceMoodPoints(set);
}

} // namespace Vorek::ReactionConditionsEditor
