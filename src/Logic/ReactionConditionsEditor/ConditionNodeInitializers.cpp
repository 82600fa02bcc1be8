/*
 * Turns the nodes of a condition graph into config entities and wires them together by id. Each
 * Initialize first runs the common step, which binds the new entity to its reaction, gives it an
 * id and publishes that id under the input ports its outputs feed. It then adds the node type and
 * its own data, and the nodes with inputs look up the published ids through a compare-param
 * setter. The connections map is the shared state, so a node must be initialised after the nodes
 * that feed it. For number comparisons, the cast info stored on the input entities decides which
 * comparer flag is set.
 */
#include "Logic/ReactionConditionsEditor/ConditionNodeInitializers.h"

#include "Contexts/Contexts.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameComponentsLookup.h"
#include "Logic/ILogicParamValue.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graph/Graph.h"
#include "Services/Idenifier/IIdentifierService.h"

#include <stdexcept>

namespace Vorek::ReactionConditionsEditor {

namespace {

using Platform::Core::RuntimeType;
using Platform::Engine::Debug;

using EcsExtentions::ServicesExtentions;

// Reports a missing key and still returns the empty optional, so callers skip the link and carry
// on. A key is missing when the port is unconnected or when its source node has not been
// initialised yet.
std::optional<std::uint64_t> FindInput(const NodeConnectionsMap& map, const std::string& key)
{
    std::optional<std::uint64_t> id = map.Find(key);
    if (!id) Debug::LogError("Param with name: " + key + " dont contains");
    return id;
}

} // namespace

// The one key format of the connections map, used both to publish and to look up. Input port "A"
// of node "n7" gives "n7_A"; changing the format in only one of those places would break every
// link.
std::string ParamName(const std::string& uid, const std::string& paramName) { return uid + "_" + paramName; }

// ---- Comparers ------------------------------------------------------------------

void IntComparer::SetComparer(LogicConfigEntity& comparerNode) const { comparerNode.isIntCompare(true); }
// Each comparer marks the entity with its own flag and clears none of the others, so it is meant
// to run once per entity.
void FloatComparer::SetComparer(LogicConfigEntity& comparerNode) const { comparerNode.isFloatCompare(true); }
void StringComparer::SetComparer(LogicConfigEntity& comparerNode) const { comparerNode.isStringCompare(true); }
// Leaves the entity without a comparer flag; it lets callers treat an unresolved type like any
// other result.
void NoneCastSetter::SetComparer(LogicConfigEntity& comparerNode) const { (void)comparerNode; }

// Reads the type that was recorded on an input entity. Missing info, an unlisted type such as
// bool, or a number whose cast is neither Param nor Value all end as None.
NodeParamCastType NodeParamTypeGetter::GetType(const LogicConfigEntity& nodeEntity)
{
    if (!nodeEntity.hasConditionNodeCastInfo()) return NodeParamCastType::None;
    const auto& info = nodeEntity.conditionNodeCastInfo();
    const RuntimeType type = info.Type;
    const NodeCastType cast = info.NodeCastType;
    if (type == RuntimeType::Of<int>()) {
        if (cast == NodeCastType::Param) return NodeParamCastType::IntParam;
        if (cast == NodeCastType::Value) return NodeParamCastType::IntValue;
    } else if (type == RuntimeType::Of<float>()) {
        if (cast == NodeCastType::Param) return NodeParamCastType::FloatParam;
        if (cast == NodeCastType::Value) return NodeParamCastType::FloatValue;
    } else if (type == RuntimeType::Of<std::string>()) {
        // Texts are not split into Param and Value, because a text on either side settles the
        // comparison by itself.
        return NodeParamCastType::String;
    }
    return NodeParamCastType::None;
}

// Picks one comparer for two inputs by precedence, not by position. Text wins first; then the type
// of a game parameter beats the type of a literal value, and float beats int within each group. An
// int parameter against a float value therefore compares as int, while a float parameter against
// an int value compares as float.
std::unique_ptr<ComparerCastSetter> TwoParamsCompareCastSetter::GetComparer() const
{
    // An input entity that was not found counts as None, so the other input alone can still decide
    // the comparer.
    const NodeParamCastType type1 = node1 ? NodeParamTypeGetter::GetType(*node1) : NodeParamCastType::None;
    const NodeParamCastType type2 = node2 ? NodeParamTypeGetter::GetType(*node2) : NodeParamCastType::None;
    const auto either = [&](NodeParamCastType type) { return type1 == type || type2 == type; };
    if (either(NodeParamCastType::String)) return std::make_unique<StringComparer>();
    if (either(NodeParamCastType::FloatParam)) return std::make_unique<FloatComparer>();
    if (either(NodeParamCastType::IntParam)) return std::make_unique<IntComparer>();
    if (either(NodeParamCastType::FloatValue)) return std::make_unique<FloatComparer>();
    if (either(NodeParamCastType::IntValue)) return std::make_unique<IntComparer>();
    // Reached only when both inputs are None.
    return std::make_unique<NoneCastSetter>();
}

// ---- Input setters ------------------------------------------------------------

std::unique_ptr<ComparerCastSetter> OneParamCompareSetter::SetParams(LogicConfigEntity& nodeEntity,
                                                                     const NodeConnectionsMap& connectionsMap,
                                                                     LogicConfigContext& logicConfigContext) const
{
    (void)logicConfigContext;
    // Without a connected input the node gets no operator id, but it stays in place with its other
    // components.
    if (const auto id = FindInput(connectionsMap, ParamName(Node->UID(), inputParamName)))
        nodeEntity.AddLogicOperatorNodeId(*id);
    // A single input needs no common type, so there is no comparer to choose.
    return std::make_unique<NoneCastSetter>();
}

std::unique_ptr<ComparerCastSetter> TwoParamsCompareSetter::SetParams(LogicConfigEntity& nodeEntity,
                                                                      const NodeConnectionsMap& connectionsMap,
                                                                      LogicConfigContext& logicConfigContext) const
{
    // Both lookups run before either result is tested, so a node missing both inputs logs both
    // names.
    const auto id1 = FindInput(connectionsMap, ParamName(Node->UID(), param1));
    const auto id2 = FindInput(connectionsMap, ParamName(Node->UID(), param2));
    // A node missing an input is left without ComparedParams and without a comparer.
    if (!id1 || !id2) return std::make_unique<NoneCastSetter>();
    // The order follows param1 and param2, which keeps the left and right sides apart for
    // comparisons that are not symmetric.
    nodeEntity.AddComparedParams(*id1, *id2);
    // The ids lead back to the input entities, whose cast info must already be in place at this
    // point.
    const LogicConfigEntity* input1 = ContextsExtensions::GetEntityWithCommonId(logicConfigContext, *id1);
    const LogicConfigEntity* input2 = ContextsExtensions::GetEntityWithCommonId(logicConfigContext, *id2);
    return TwoParamsCompareCastSetter(input1, input2, nodeEntity).GetComparer();
}

// Chooses the setter by the number of input names: two for a comparison, one for a single operand.
// Any other count, zero included, is logged and gives null, which the Initialize methods below
// check before use.
std::unique_ptr<CompareParamSetterBase> CompareParamSetterFacroty::GetCompareParamSetter(
    const Platform::Graph::Node& node, std::span<const std::string> inputParams) const
{
    if (inputParams.size() == 2) return std::make_unique<TwoParamsCompareSetter>(node, inputParams[0], inputParams[1]);
    if (inputParams.size() == 1) return std::make_unique<OneParamCompareSetter>(node, inputParams[0]);
    Debug::LogError("Wrong params count: " + std::to_string(inputParams.size()));
    return nullptr;
}

// Records which type a game parameter has, so that a later comparison can choose its comparer. The
// type is asked from a newly created component, since no live game entity is at hand here.
void GameLogicParamTypeCastTools::AddGameParamCastTypeComponent(LogicConfigEntity& nodeEntity, int valueComponentIndex,
                                                                 int fieldIndex)
{
    // The range check comes before the array access, so a negative or too large index becomes a
    // null type.
    const Platform::Ecs::ComponentType* type =
        valueComponentIndex >= 0 && valueComponentIndex < GameComponentsLookup::TotalComponents
            ? GameComponentsLookup::componentTypes[static_cast<std::size_t>(valueComponentIndex)]
            : nullptr;
    const std::unique_ptr<Platform::Ecs::IComponent> fresh = type ? type->create() : nullptr;
    // A dynamic_cast of null yields null, so a bad index and a component without ILogicParamValue
    // share the error path below. The pointer refers into the object owned by fresh and must not
    // outlive it.
    const auto* param = dynamic_cast<const Logic::ILogicParamValue*>(fresh.get());
    if (param == nullptr) {
        Debug::LogError("Component must have ILogicParamValue: " + std::to_string(valueComponentIndex));
        // The entity is left without cast info, which NodeParamTypeGetter later reads as None.
        return;
    }
    // Param marks the type as coming from the game, giving it precedence over a literal's type.
    nodeEntity.AddConditionNodeCastInfo(param->ValueType(fieldIndex), NodeCastType::Param);
}

// ---- Initializers -------------------------------------------------------------

void InitializeConditionNodeLogicBase::PushEntityDataToConnectionsMap(LogicConfigEntity& nodeEntity,
                                                                      NodeConnectionsMap& map) const
{
    // The id must have been added to the entity before this call. It is published once per
    // connection under the receiving node's UID and port, so an output feeding two inputs adds two
    // keys with the same id.
    const std::uint64_t id = nodeEntity.commonId().Value;
    for (const Platform::Graph::NodePort* port : Node->OutputPorts())
        for (const Platform::Graph::PortConnection& connection : port->connections())
            map.Add(ParamName(connection.node().UID(), connection.portName()), id);
}

// The shared first step of every initializer here. The reaction entity must already carry its
// common id, because the new entity stores that number as its link.
LogicConfigEntity& InitializeConditionNodeLogicBase::CommonInitializeLogic(LogicConfigContext& logicConfigContext,
                                                                           ServicesContext& servicesContext,
                                                                           LogicConfigEntity& reactionEntity,
                                                                           NodeConnectionsMap& connectionsMap) const
{
    LogicConfigEntity& entity = logicConfigContext.CreateEntity();
    entity.AddBindToReaction(reactionEntity.commonId().Value);
    entity.AddCommonId(ServicesExtentions::NextCommonId(servicesContext));
    entity.isLogicReactionNode(true);
    // Has to follow AddCommonId, since the id is what gets published.
    PushEntityDataToConnectionsMap(entity, connectionsMap);
    return entity;
}

LogicConfigEntity& CanExecuteActionsNodeLogic::Initialize(LogicConfigContext& logicConfigContext,
                                                          ServicesContext& servicesContext,
                                                          LogicConfigEntity& reactionEntity,
                                                          NodeConnectionsMap& connectionsMap)
{
    LogicConfigEntity& entity = CommonInitializeLogic(logicConfigContext, servicesContext, reactionEntity, connectionsMap);
    entity.AddReactionConditionNodeType(ReactionConditionNodeType::CanExecuteActions);
    // The returned comparer is dropped on purpose of the call: only the link to the input is
    // wanted here.
    if (compareParamSetter) compareParamSetter->SetParams(entity, connectionsMap, logicConfigContext);
    return entity;
}

LogicConfigEntity& CompareInitializeLogic::Initialize(LogicConfigContext& logicConfigContext,
                                                      ServicesContext& servicesContext,
                                                      LogicConfigEntity& reactionEntity,
                                                      NodeConnectionsMap& connectionsMap)
{
    LogicConfigEntity& entity = CommonInitializeLogic(logicConfigContext, servicesContext, reactionEntity, connectionsMap);
    entity.AddReactionConditionNodeType(nodeType);
    // Adds the input links but discards the comparer, so this kind of node carries no int, float
    // or text flag. NumbersCompareInitializeLogic differs in exactly this point.
    if (compareParamSetter) compareParamSetter->SetParams(entity, connectionsMap, logicConfigContext);
    return entity;
}

LogicConfigEntity& NumbersCompareInitializeLogic::Initialize(LogicConfigContext& logicConfigContext,
                                                             ServicesContext& servicesContext,
                                                             LogicConfigEntity& reactionEntity,
                                                             NodeConnectionsMap& connectionsMap)
{
    LogicConfigEntity& entity = CommonInitializeLogic(logicConfigContext, servicesContext, reactionEntity, connectionsMap);
    entity.AddReactionConditionNodeType(nodeType);
    if (compareParamSetter) {
        const std::unique_ptr<ComparerCastSetter> comparer =
            compareParamSetter->SetParams(entity, connectionsMap, logicConfigContext);
        // Applies the flag after the inputs are linked, because the choice depends on their types.
        // With a missing input the comparer is the empty one and the node stays unflagged.
        if (comparer) comparer->SetComparer(entity);
    }
    return entity;
}

LogicConfigEntity& DefinedParamNodeInitializeLogic::Initialize(LogicConfigContext& logicConfigContext,
                                                               ServicesContext& servicesContext,
                                                               LogicConfigEntity& reactionEntity,
                                                               NodeConnectionsMap& connectionsMap)
{
    LogicConfigEntity& entity = CommonInitializeLogic(logicConfigContext, servicesContext, reactionEntity, connectionsMap);
    // The callback receives an entity that already has its id and reaction link but not yet its
    // node type. An empty callback is skipped, leaving a defined parameter without a value from
    // here.
    if (initializeValueAction) initializeValueAction(entity);
    entity.AddReactionConditionNodeType(ReactionConditionNodeType::DefinedParam);
    return entity;
}

LogicConfigEntity& GetGameParamNodeInitializeLogic::Initialize(LogicConfigContext& logicConfigContext,
                                                               ServicesContext& servicesContext,
                                                               LogicConfigEntity& reactionEntity,
                                                               NodeConnectionsMap& connectionsMap)
{
    LogicConfigEntity& entity = CommonInitializeLogic(logicConfigContext, servicesContext, reactionEntity, connectionsMap);
    entity.AddReactionConditionNodeType(ReactionConditionNodeType::GameParamGetter);
    // Without field info the node keeps its type and links but gets neither an index nor cast
    // info, so a comparison that reads it sees None for this side.
    if (componentFieldInfo) {
        entity.AddComparedParamIndex(componentFieldInfo->ComponentIndex, componentFieldInfo->FieldIndex);
        GameLogicParamTypeCastTools::AddGameParamCastTypeComponent(entity, componentFieldInfo->ComponentIndex,
                                                                   componentFieldInfo->FieldIndex);
    }
    return entity;
}

LogicConfigEntity& HasGameLogicEventInitializeLogic::Initialize(LogicConfigContext& logicConfigContext,
                                                                ServicesContext& servicesContext,
                                                                LogicConfigEntity& reactionEntity,
                                                                NodeConnectionsMap& connectionsMap)
{
    LogicConfigEntity& entity = CommonInitializeLogic(logicConfigContext, servicesContext, reactionEntity, connectionsMap);
    entity.AddReactionConditionNodeType(ReactionConditionNodeType::HasGameLogicEvent);
    // The event is stored as its plain number, so whatever reads it back has to cast it to the
    // same enum.
    entity.AddIntValue(static_cast<int>(eventType));
    return entity;
}

LogicConfigEntity& HasGameLogicParamInitializeLogic::Initialize(LogicConfigContext& logicConfigContext,
                                                                ServicesContext& servicesContext,
                                                                LogicConfigEntity& reactionEntity,
                                                                NodeConnectionsMap& connectionsMap)
{
    LogicConfigEntity& entity = CommonInitializeLogic(logicConfigContext, servicesContext, reactionEntity, connectionsMap);
    entity.AddReactionConditionNodeType(ReactionConditionNodeType::HasParamCompare);
    // Stores only which field to look at. Unlike the getter node above, no cast info is added,
    // because this node records no value type for a comparison.
    if (componentFieldInfo)
        entity.AddComparedParamIndex(componentFieldInfo->ComponentIndex, componentFieldInfo->FieldIndex);
    return entity;
}

LogicConfigEntity& ScriptedLogicConditionNodeInitializer::Initialize(LogicConfigContext& logicConfigContext,
                                                                     ServicesContext& servicesContext,
                                                                     LogicConfigEntity& reactionEntity,
                                                                     NodeConnectionsMap& connectionsMap)
{
    LogicConfigEntity& entity = CommonInitializeLogic(logicConfigContext, servicesContext, reactionEntity, connectionsMap);
    // The parameters and the logic type go into one component, so they are read together.
    entity.AddScriptedConditionNode(nodeParams, logicType);
    entity.AddReactionConditionNodeType(ReactionConditionNodeType::ScriptedConditionNode);
    return entity;
}

LogicConfigEntity& ScriptableObjectLogicNodeInitialize::Initialize(LogicConfigContext& logicConfigContext,
                                                                   ServicesContext& servicesContext,
                                                                   LogicConfigEntity& reactionEntity,
                                                                   NodeConnectionsMap& connectionsMap)
{
    LogicConfigEntity& entity = CommonInitializeLogic(logicConfigContext, servicesContext, reactionEntity, connectionsMap);
    entity.AddReactionConditionNodeType(ReactionConditionNodeType::ScriptableObjectLogicConditionNode);
    // Only the config's id is kept on the entity, not the config itself.
    entity.AddScriptableObjectLogicConfigId(configId);
    return entity;
}

} // namespace Vorek::ReactionConditionsEditor
