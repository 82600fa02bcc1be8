/*
 * Builds the list of systems that the executor runs once per logic pass, along with two of the
 * features nested in it. The order of the Add calls is the order of work: taking commands, raising
 * their events, choosing reactions, running scripts and actions, then merging new commands and
 * cleaning up. The systems built here receive the same contexts and pass their results on through
 * entities there, so moving a line changes what a later system finds. A caller can swap single
 * members by name without disturbing that order.
 */
#include "Systems/LogicSystems/GameLogicSystems.h"

#include "Configs/Configs.h"
#include "Contexts/Contexts.h"
#include "Systems/LogicSystems/Actions/ActionsFeature.h"
#include "Systems/LogicSystems/GameLogicPassSystems.h"
#include "Systems/LogicSystems/InitializeLogicReactionSystem.h"
#include "Systems/LogicSystems/InitializeScriptLogic.h"
#include "Systems/LogicSystems/MoodSystem/MoodsFeature.h"
#include "Systems/LogicSystems/ReactionsPool/AddScriptSubLogicPools.h"
#include "Systems/LogicSystems/ReactionsPool/CalculateLogicReactionCommandPriority.h"
#include "Systems/LogicSystems/ReactionsPool/CheckReactionConditionSystem.h"
#include "Systems/LogicSystems/ReactionsPool/EventHandlerSystem.h"
#include "Systems/LogicSystems/ReactionsPool/RandomExecuteReactionSystem.h"
#include "Systems/LogicSystems/ReactionsPool/RegisterEventToExecutorSystem.h"
#include "Systems/LogicSystems/ReactionsPool/SelectLogicReactionsByPrioritySystem.h"
#include "Systems/LogicSystems/ReactionsPool/SelectLogicReactionsFromPoolSystem.h"
#include "Systems/LogicSystems/ReactionsPool/SelectLogicReactionsPoolOnEventSystem.h"
#include "Systems/LogicSystems/ReactionsPool/Triggers/LogicReactionTriggerSystems.h"
#include "Systems/LogicSystems/ScriptLogic/ClearTriggersGraphData.h"
#include "Systems/LogicSystems/ScriptLogic/DefineNextScriptableObjectLogicMoveSystem.h"
#include "Systems/LogicSystems/ScriptLogic/ExecuteScriptGraphFromNodeSystem.h"
#include "Systems/LogicSystems/ScriptLogic/ExecuteScriptTriggersGraphSystem.h"
#include "Systems/LogicSystems/ScriptLogic/SetExecutionScriptModeEntitySystem.h"
#include "Systems/LogicSystems/ScriptLogic/StartLogicScriptActionSystem.h"

namespace Vorek::Systems::LogicSystems {

ReactionsPoolLogicFeature::ReactionsPoolLogicFeature(Contexts& contexts,
                                                     std::shared_ptr<Configs::ReactionsLogicConfig> reactionsLogicConfig)
    : Feature("ReactionsPoolLogicFeature")
{
    // Takes a copy of the shared pointer, since the config is needed again further down.
    Add<InitializeLogicReactionSystem>(*contexts.logicConfig, *contexts.services, reactionsLogicConfig);
    Add<LogicReactionTriggerSystems>(contexts);
    Add<EventHandlerSystem>(contexts);
    Add<RegisterEventToExecutorSystem>(contexts);
    Add<SelectLogicReactionsPoolOnEventSystem>(contexts);
    Add<AddScriptSubLogicPools>(contexts);
    // The last use of the config in this constructor, hence the move. A system added below that
    // also needs it would receive a null pointer unless the move is shifted there.
    Add<SelectLogicReactionsFromPoolSystem>(contexts, std::move(reactionsLogicConfig));
    Add<CheckReactionConditionSystem>(contexts);
    Add<CalculateLogicReactionCommandPriority>(contexts);
    Add<SelectLogicReactionsByPrioritySystem>(contexts);
    Add<RandomExecuteReactionSystem>(contexts);
}

// The config is copied to each system that needs it until the final Add, which takes the
// constructor's own reference.
ScriptLogicFeature::ScriptLogicFeature(Contexts& contexts,
                                       std::shared_ptr<Configs::ReactionsLogicConfig> reactionsLogicConfig)
    : Feature("ScriptLogicFeature")
{
    Add<InitializeScriptLogic>(contexts, reactionsLogicConfig);
    Add<ExecuteScriptTriggersGraphSystem>(*contexts.logicConfig, contexts, reactionsLogicConfig);
    Add<ClearTriggersGraphData>(contexts);
    Add<StartLogicScriptActionSystem>(contexts);
    Add<DefineNextScriptableObjectLogicMoveSystem>(contexts, reactionsLogicConfig);
    Add<SetExecutionScriptModeEntitySystem>(contexts);
    Add<ExecuteScriptGraphFromNodeSystem>(contexts, std::move(reactionsLogicConfig));
}

GameLogicSystems::GameLogicSystems(Contexts& contexts, const Configs::Configs& configs,
                                   const MemberReplacement& replace)
    : Feature("GameLogicSystems")
{
    // `make` runs only when there is no replacement, so a replaced member is never constructed. If
    // `replace` returns a stub for "MoodsFeature" and null otherwise, the list still has ten
    // members, with the stub in fourth place.
    const auto member = [&](std::string_view name, auto make) {
        // The default `replace` is an empty std::function; calling it would throw, so it is tested
        // first.
        std::unique_ptr<Platform::Ecs::ISystem> replacement = replace ? replace(name) : nullptr;
        Add(replacement ? std::move(replacement) : make());
    };
    using System = std::unique_ptr<Platform::Ecs::ISystem>;
    // Each index must name the type built beside it, or `replace` would be asked about the wrong
    // member. The explicit System return type gives both branches of the choice in `member` the
    // same type.
    member(MemberNames[0], [&]() -> System { return std::make_unique<ExecuteCommandsFromExecutorStackSystem>(contexts); });
    // Needs the ExecuteReactionActions flag set by the member before it, and raises its events
    // ahead of the reaction selection, within the same pass.
    member(MemberNames[1], [&]() -> System { return std::make_unique<TriggerGameEventActionSystem>(contexts); });
    member(MemberNames[2], [&]() -> System {
        return std::make_unique<ReactionsPoolLogicFeature>(contexts, configs.ReactionsLogicConfig);
    });
    member(MemberNames[3], [&]() -> System { return std::make_unique<MoodSystem::MoodsFeature>(contexts); });
    // Passes plain pointers, which are null when the configs hold no such part; the feature
    // accepts that.
    member(MemberNames[4], [&]() -> System {
        return std::make_unique<VorekFeedbackFeature>(contexts, configs.TutorialPointerViews.get(),
                                                      configs.ReactionsConfig.get());
    });
    member(MemberNames[5],
           [&]() -> System { return std::make_unique<ScriptLogicFeature>(contexts, configs.ReactionsLogicConfig); });
    member(MemberNames[6], [&]() -> System { return std::make_unique<ActionsFeature>(contexts, configs); });
    // Follows the features that carry out commands, so what they push in this pass is already
    // there to be merged.
    member(MemberNames[7], [&]() -> System { return std::make_unique<GameLogicIterationSystem>(contexts); });
    // This member and the next work only in Cleanup; the events and taken commands therefore stay
    // available to the Execute calls above.
    member(MemberNames[8], [&]() -> System { return std::make_unique<CleanupGameLogicEvents>(*contexts.game); });
    member(MemberNames[9], [&]() -> System { return std::make_unique<CleanupExecutedCommandsSystem>(contexts); });
}

} // namespace Vorek::Systems::LogicSystems
