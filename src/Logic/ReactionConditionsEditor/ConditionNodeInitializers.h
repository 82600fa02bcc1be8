#pragma once

// What compiles one condition-graph node into its condition-node entity: the
// initializers, the input setters that wire a node to the entities of the nodes
// feeding it, and the choice of a compare node's comparer.

#include "Components/FieldTypes.h"
#include "Logic/ReactionConditionsEditor/ComponentIndexDictionaries.h"
#include "Logic/ReactionConditionsEditor/NodeConnectionsMap.h"

#include <functional>
#include <optional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class LogicConfigContext;
class LogicConfigEntity;
class ServicesContext;

namespace Vorek::Platform::Graph {
class Node;
}

namespace Vorek::ReactionConditionsEditor {

// How an input entity offers its value to a compare.
enum class NodeParamCastType : int { None = 0, IntParam = 1, IntValue = 2, FloatParam = 3, FloatValue = 4, String = 5 };

// The key of one input port in a reaction's connection map: "<uid>_<paramName>".
std::string ParamName(const std::string& uid, const std::string& paramName);

// ---- Comparers ------------------------------------------------------------------

class ComparerCastSetter {
public:
    virtual ~ComparerCastSetter() = default;
    virtual void SetComparer(LogicConfigEntity& comparerNode) const = 0;
};

class IntComparer final : public ComparerCastSetter {
public:
    void SetComparer(LogicConfigEntity& comparerNode) const override;
};

class FloatComparer final : public ComparerCastSetter {
public:
    void SetComparer(LogicConfigEntity& comparerNode) const override;
};

class StringComparer final : public ComparerCastSetter {
public:
    void SetComparer(LogicConfigEntity& comparerNode) const override;
};

// Sets nothing: the compare node gets no comparer and never becomes true.
class NoneCastSetter final : public ComparerCastSetter {
public:
    void SetComparer(LogicConfigEntity& comparerNode) const override;
};

class NodeParamTypeGetter {
public:
    // Classifies an input entity by its ConditionNodeCastInfo.
    static NodeParamCastType GetType(const LogicConfigEntity& nodeEntity);
};

// Chooses a compare node's comparer from its two inputs: a text wins, then a float
// parameter, an int parameter, a float constant and an int constant.
class TwoParamsCompareCastSetter {
public:
    TwoParamsCompareCastSetter(const LogicConfigEntity* node1, const LogicConfigEntity* node2,
                               LogicConfigEntity& targetNode)
        : node1(node1), node2(node2), targetNode(&targetNode)
    {
    }
    std::unique_ptr<ComparerCastSetter> GetComparer() const;

    // An input that is missing counts as None.
    const LogicConfigEntity* node1;
    const LogicConfigEntity* node2;
    LogicConfigEntity* targetNode;
};

// ---- Input setters ------------------------------------------------------------

class CompareParamSetterBase {
public:
    explicit CompareParamSetterBase(const Platform::Graph::Node& node) : Node(&node) {}
    virtual ~CompareParamSetterBase() = default;
    // Wires the node entity to its inputs and returns the comparer they call for.
    virtual std::unique_ptr<ComparerCastSetter> SetParams(LogicConfigEntity& nodeEntity,
                                                          const NodeConnectionsMap& connectionsMap,
                                                          LogicConfigContext& logicConfigContext) const = 0;

    const Platform::Graph::Node* Node;
};

// One input: LogicOperatorNodeId.
class OneParamCompareSetter final : public CompareParamSetterBase {
public:
    OneParamCompareSetter(const Platform::Graph::Node& node, std::string inputParamName)
        : CompareParamSetterBase(node), inputParamName(std::move(inputParamName))
    {
    }
    std::unique_ptr<ComparerCastSetter> SetParams(LogicConfigEntity& nodeEntity, const NodeConnectionsMap& connectionsMap,
                                                  LogicConfigContext& logicConfigContext) const override;

    std::string inputParamName;
};

// Two inputs: ComparedParams, and the comparer chosen from both.
class TwoParamsCompareSetter final : public CompareParamSetterBase {
public:
    TwoParamsCompareSetter(const Platform::Graph::Node& node, std::string param1, std::string param2)
        : CompareParamSetterBase(node), param1(std::move(param1)), param2(std::move(param2))
    {
    }
    std::unique_ptr<ComparerCastSetter> SetParams(LogicConfigEntity& nodeEntity, const NodeConnectionsMap& connectionsMap,
                                                  LogicConfigContext& logicConfigContext) const override;

    std::string param1;
    std::string param2;
};

class CompareParamSetterFacroty {
public:
    // A one-input setter for one name, a two-input setter for two; any other count
    // logs "Wrong params count: " with the count and gives none.
    std::unique_ptr<CompareParamSetterBase> GetCompareParamSetter(const Platform::Graph::Node& node,
                                                                  std::span<const std::string> inputParams) const;
};

class GameLogicParamTypeCastTools {
public:
    // Adds ConditionNodeCastInfo (the field's value type, Param) when the game
    // component at that index offers values; otherwise logs
    // "Component must have ILogicParamValue: " with the index and adds nothing.
    static void AddGameParamCastTypeComponent(LogicConfigEntity& nodeEntity, int valueComponentIndex, int fieldIndex);
};

// ---- Initializers -------------------------------------------------------------

class InitializeConditionNodeLogicBase {
public:
    explicit InitializeConditionNodeLogicBase(const Platform::Graph::Node& node) : Node(&node) {}
    virtual ~InitializeConditionNodeLogicBase() = default;

    // Creates the node's entity for the reaction.
    virtual LogicConfigEntity& Initialize(LogicConfigContext& logicConfigContext, ServicesContext& servicesContext,
                                          LogicConfigEntity& reactionEntity, NodeConnectionsMap& connectionsMap) = 0;
    // Records, for every connection leaving one of the node's output ports, the key of
    // the target port with the entity's CommonId.
    virtual void PushEntityDataToConnectionsMap(LogicConfigEntity& nodeEntity, NodeConnectionsMap& map) const;

    const Platform::Graph::Node* Node;

protected:
    // The part every kind shares: the entity with BindToReaction, its own CommonId
    // and LogicReactionNode, published in the map.
    LogicConfigEntity& CommonInitializeLogic(LogicConfigContext& logicConfigContext, ServicesContext& servicesContext,
                                             LogicConfigEntity& reactionEntity, NodeConnectionsMap& connectionsMap) const;
};

class CanExecuteActionsNodeLogic final : public InitializeConditionNodeLogicBase {
public:
    CanExecuteActionsNodeLogic(const Platform::Graph::Node& node, std::unique_ptr<CompareParamSetterBase> setter)
        : InitializeConditionNodeLogicBase(node), compareParamSetter(std::move(setter))
    {
    }
    LogicConfigEntity& Initialize(LogicConfigContext& logicConfigContext, ServicesContext& servicesContext,
                                  LogicConfigEntity& reactionEntity, NodeConnectionsMap& connectionsMap) override;

    std::unique_ptr<CompareParamSetterBase> compareParamSetter;
};

// Logic operators: the inputs are wired, the comparer is not applied.
class CompareInitializeLogic final : public InitializeConditionNodeLogicBase {
public:
    CompareInitializeLogic(const Platform::Graph::Node& node, ReactionConditionNodeType nodeType,
                           std::unique_ptr<CompareParamSetterBase> setter)
        : InitializeConditionNodeLogicBase(node), nodeType(nodeType), compareParamSetter(std::move(setter))
    {
    }
    LogicConfigEntity& Initialize(LogicConfigContext& logicConfigContext, ServicesContext& servicesContext,
                                  LogicConfigEntity& reactionEntity, NodeConnectionsMap& connectionsMap) override;

    ReactionConditionNodeType nodeType;
    std::unique_ptr<CompareParamSetterBase> compareParamSetter;
};

// Compare operators: the inputs are wired and the chosen comparer is applied.
class NumbersCompareInitializeLogic final : public InitializeConditionNodeLogicBase {
public:
    NumbersCompareInitializeLogic(const Platform::Graph::Node& node, ReactionConditionNodeType nodeType,
                                  std::unique_ptr<CompareParamSetterBase> setter)
        : InitializeConditionNodeLogicBase(node), nodeType(nodeType), compareParamSetter(std::move(setter))
    {
    }
    LogicConfigEntity& Initialize(LogicConfigContext& logicConfigContext, ServicesContext& servicesContext,
                                  LogicConfigEntity& reactionEntity, NodeConnectionsMap& connectionsMap) override;

    ReactionConditionNodeType nodeType;
    std::unique_ptr<CompareParamSetterBase> compareParamSetter;
};

// Constants: the node's value step adds the value and its cast info.
class DefinedParamNodeInitializeLogic final : public InitializeConditionNodeLogicBase {
public:
    using ValueAction = std::function<void(LogicConfigEntity&)>;
    DefinedParamNodeInitializeLogic(ValueAction action, const Platform::Graph::Node& node)
        : InitializeConditionNodeLogicBase(node), initializeValueAction(std::move(action))
    {
    }
    LogicConfigEntity& Initialize(LogicConfigContext& logicConfigContext, ServicesContext& servicesContext,
                                  LogicConfigEntity& reactionEntity, NodeConnectionsMap& connectionsMap) override;

    ValueAction initializeValueAction;
};

// Game-parameter readers: ComparedParamIndex from the table entry and the cast info
// of the component's field. A node whose parameter has no entry gets neither.
class GetGameParamNodeInitializeLogic final : public InitializeConditionNodeLogicBase {
public:
    GetGameParamNodeInitializeLogic(std::optional<ComponentFieldInfo> info, const Platform::Graph::Node& node)
        : InitializeConditionNodeLogicBase(node), componentFieldInfo(info)
    {
    }
    LogicConfigEntity& Initialize(LogicConfigContext& logicConfigContext, ServicesContext& servicesContext,
                                  LogicConfigEntity& reactionEntity, NodeConnectionsMap& connectionsMap) override;

    std::optional<ComponentFieldInfo> componentFieldInfo;
};

class HasGameLogicEventInitializeLogic final : public InitializeConditionNodeLogicBase {
public:
    HasGameLogicEventInitializeLogic(GameLogicEvent eventType, const Platform::Graph::Node& node)
        : InitializeConditionNodeLogicBase(node), eventType(eventType)
    {
    }
    LogicConfigEntity& Initialize(LogicConfigContext& logicConfigContext, ServicesContext& servicesContext,
                                  LogicConfigEntity& reactionEntity, NodeConnectionsMap& connectionsMap) override;

    GameLogicEvent eventType;
};

class HasGameLogicParamInitializeLogic final : public InitializeConditionNodeLogicBase {
public:
    HasGameLogicParamInitializeLogic(std::optional<ComponentFieldInfo> info, const Platform::Graph::Node& node)
        : InitializeConditionNodeLogicBase(node), componentFieldInfo(info)
    {
    }
    LogicConfigEntity& Initialize(LogicConfigContext& logicConfigContext, ServicesContext& servicesContext,
                                  LogicConfigEntity& reactionEntity, NodeConnectionsMap& connectionsMap) override;

    std::optional<ComponentFieldInfo> componentFieldInfo;
};

class ScriptedLogicConditionNodeInitializer final : public InitializeConditionNodeLogicBase {
public:
    ScriptedLogicConditionNodeInitializer(ScriptedConditionLogicType logicType,
                                          std::shared_ptr<ScriptedConditionNodeParams> nodeParams,
                                          const Platform::Graph::Node& node)
        : InitializeConditionNodeLogicBase(node), logicType(logicType), nodeParams(std::move(nodeParams))
    {
    }
    LogicConfigEntity& Initialize(LogicConfigContext& logicConfigContext, ServicesContext& servicesContext,
                                  LogicConfigEntity& reactionEntity, NodeConnectionsMap& connectionsMap) override;

    ScriptedConditionLogicType logicType;
    std::shared_ptr<ScriptedConditionNodeParams> nodeParams;
};

class ScriptableObjectLogicNodeInitialize final : public InitializeConditionNodeLogicBase {
public:
    ScriptableObjectLogicNodeInitialize(std::string configId, const Platform::Graph::Node& node)
        : InitializeConditionNodeLogicBase(node), configId(std::move(configId))
    {
    }
    LogicConfigEntity& Initialize(LogicConfigContext& logicConfigContext, ServicesContext& servicesContext,
                                  LogicConfigEntity& reactionEntity, NodeConnectionsMap& connectionsMap) override;

    std::string configId;
};

} // namespace Vorek::ReactionConditionsEditor
