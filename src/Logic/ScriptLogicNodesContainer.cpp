/*
 * Builds the logic object of each script node kind and files it in a vector under the numeric
 * value of its NodeType, so a walk finds it by one index. Until Initialize runs the vector is
 * empty and GetNodeLogic answers null.
 */
#include "Logic/ScriptLogicNodesContainer.h"

#include "Components/FieldTypes.h"
#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Logic/ScriptNodes/ScriptFlowNodeLogics.h"
#include "Logic/ScriptNodes/SelectorNodeLogics.h"

#include <cstddef>

namespace Vorek::Logic {

ScriptLogicNodesContainer::ScriptLogicNodesContainer(
    int systemHash, std::shared_ptr<const Configs::ReactionsLogicConfig> reactionsLogicConfig)
    : systemHash(systemHash), reactionsLogicConfig_(std::move(reactionsLogicConfig))
{
}

void ScriptLogicNodesContainer::Initialize()
{
    const auto& config = reactionsLogicConfig_;
    // The order of this list does not matter, since each object is filed by its own NodeType.
    std::unique_ptr<ScriptLogicNode> logics[] = {
        std::make_unique<TriggersGroupNode>(),
        std::make_unique<ActionsGroupNode>(systemHash),
        std::make_unique<StartScriptNode>(),
        std::make_unique<EndScriptNode>(systemHash),
        std::make_unique<ScriptableObjectLogic>(systemHash, config),
        std::make_unique<QuestionBranchSelectorNodeLogic>(systemHash, config),
        std::make_unique<VorekMoodSelectorNodeLogic>(systemHash, config),
        std::make_unique<CounterDataBranchSelectorNodeLogic>(systemHash, config),
        std::make_unique<HasHudTextOnScreenBranchSelectorLogic>(systemHash, config),
        std::make_unique<LoopSelectorNodeLogic>(systemHash, config),
        std::make_unique<PlotLogicConditionSelectorBranchNodeLogic>(systemHash, config),
        std::make_unique<GenderSelectorBranchNodeLogic>(systemHash, config),
        std::make_unique<PlotBranchSelectorNodeLogic>(systemHash, config),
        std::make_unique<CompleteGameCountSelectorNodeLogic>(systemHash, config),
        std::make_unique<IsRestartAvailableBranchSelectorNodeLogic>(systemHash, config),
    };
    for (auto& logic : logics) {
        const auto at = static_cast<std::size_t>(logic->NodeType());
        // Grows only when needed: a kind of value 5 met while the vector holds 3 entries makes it
        // 6 long, and the slots between stay null until their own kinds arrive.
        if (at >= logicsByType_.size()) logicsByType_.resize(at + 1);
        logicsByType_[at] = std::move(logic);
    }
}

} // namespace Vorek::Logic
