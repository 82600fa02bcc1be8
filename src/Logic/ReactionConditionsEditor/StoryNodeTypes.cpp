/*
 * Fills one registry with the node types that story graphs can name, pairing a C++ class with a
 * text name in each entry. Condition, script and selector nodes are entered directly, then the
 * same registry is passed to one function per remaining family of nodes. Nothing is kept between
 * calls, so the registry passed in is the only state that changes.
 */
#include "Logic/ReactionConditionsEditor/StoryNodeTypes.h"

#include "Logic/ReactionConditionsEditor/ActionNodes/CharacterActionNodes.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/EntityActionNodes.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/GraffitiActionNodes.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/GraffitiLogicActionNodes.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/HudActionNodes.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/LogicControlActionNodes.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/RoomActionNodes.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/SoundActionNodes.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/UIActionNodes.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/UIWidgetActionNodes.h"
#include "Logic/ReactionConditionsEditor/ConditionNodes.h"
#include "Logic/ReactionConditionsEditor/ScriptedConditions/ScriptedConditionNodes.h"
#include "Logic/ReactionConditionsEditor/ScriptsLogicEditor/ScriptActionNodes.h"
#include "Logic/ReactionConditionsEditor/ScriptsLogicEditor/ScriptNodes.h"
#include "Logic/ReactionConditionsEditor/ScriptsLogicEditor/TriggerGraphNodes.h"

namespace Vorek::ReactionConditionsEditor {

// A new node type needs an entry here or in one of the functions called at the end; without it,
// its name is not in the registry when a story asks for it. The class and the text are separate
// arguments that the compiler does not check against each other, so renaming a class leaves the
// text, and the stories that use it, as they were.
void RegisterStoryNodeTypes(Platform::Graph::NodeTypeRegistry& registry)
{
    // Condition graphs.
    registry.Register<CanExecuteActions>("CanExecuteActions");
    registry.Register<LogicConditionOperator>("LogicConditionOperator");
    registry.Register<ValueCompareOperator>("ValueCompareOperator");
    registry.Register<StringCompareOperator>("StringCompareOperator");
    registry.Register<EnumCompareOperator>("EnumCompareOperator");
    // Each of these classes has an entry of its own, so the text alone picks between them:
    // "IntValueDefinedParam" and "FloatValueDefinedParam" lead to different classes with no
    // further field to tell them apart.
    registry.Register<IntValueDefinedParam>("IntValueDefinedParam");
    registry.Register<FloatValueDefinedParam>("FloatValueDefinedParam");
    registry.Register<StringValueDefinedParam>("StringValueDefinedParam");
    registry.Register<CustomEventDefinedParam>("CustomEventDefinedParam");
    registry.Register<PullDirectionDefinedParam>("PullDirectionDefinedParam");
    registry.Register<ReactionSpeedDefinedParam>("ReactionSpeedDefinedParam");
    registry.Register<ScriptGraphUserTypeDefinedParam>("ScriptGraphUserTypeDefinedParam");
    registry.Register<SwipeEventDefinedParam>("SwipeEventDefinedParam");
    registry.Register<GetValueGameLogicParam>("GetValueGameLogicParam");
    registry.Register<GetEnumGameLogicParam>("GetEnumGameLogicParam");
    registry.Register<GetStringGameLogicParam>("GetStringGameLogicParam");
    registry.Register<HasGameLogicEventNode>("HasGameLogicEventNode");
    registry.Register<HasGameLogicParam>("HasGameLogicParam");

    // Script and trigger graphs.
    registry.Register<ActionsGroup>("ActionsGroup");
    registry.Register<TriggersGroup>("TriggersGroup");
    // Entered separately from TriggersGroup, because the two are different classes and a story
    // chooses between them by name.
    registry.Register<TriggersGroupAllOf>("TriggersGroupAllOf");
    registry.Register<ConnectionsGrouper>("ConnectionsGrouper");
    registry.Register<StartScript>("StartScript");
    registry.Register<StartNextScript>("StartNextScript");
    registry.Register<EndScript>("EndScript");
    registry.Register<CompleteGameCountSelectorNode>("CompleteGameCountSelectorNode");
    registry.Register<VorekMoodBranchSelectorNode>("VorekMoodBranchSelectorNode");
    registry.Register<GenderBranchSelectorNode>("GenderBranchSelectorNode");
    registry.Register<PlotBranchSelectorNode>("PlotBranchSelectorNode");
    registry.Register<QuestionBranchSelectorNode>("QuestionBranchSelectorNode");
    registry.Register<CounterSelectorBranchNode>("CounterSelectorBranchNode");
    registry.Register<HasHudTextOnScreenBranchSelectorNode>("HasHudTextOnScreenBranchSelectorNode");
    registry.Register<IsRestartAvailable>("IsRestartAvailable");
    registry.Register<LoopSelectorNode>("LoopSelectorNode");
    registry.Register<PlotLogicConditionSelectorBranchNode>("PlotLogicConditionSelectorBranchNode");
    registry.Register<ScriptableObjectLogicNode>("ScriptableObjectLogicNode");
    // Adds ScriptTrigger, which has no entry in the list above; the two trigger groups are entered
    // there directly.
    RegisterTriggerGraphNodeTypes(registry);
    RegisterScriptedConditionNodeTypes(registry);
    RegisterScriptActionNodeTypes(registry);
    // These calls write to the same registry as the entries above, so a name added inside one of
    // them has to differ from the names used everywhere else.
    RegisterHudActionNodeTypes(registry);
    RegisterEntityActionNodeTypes(registry);
    RegisterLogicControlActionNodeTypes(registry);
    RegisterSoundActionNodeTypes(registry);
    RegisterCharacterActionNodeTypes(registry);
    RegisterRoomActionNodeTypes(registry);
    RegisterGraffitiLogicActionNodeTypes(registry);
    RegisterGraffitiActionNodeTypes(registry);
    RegisterUIActionNodeTypes(registry);
    RegisterUIWidgetActionNodeTypes(registry);
}

} // namespace Vorek::ReactionConditionsEditor
