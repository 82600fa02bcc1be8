/*
 * Builds a reaction's condition as a graph of nodes: constants and game parameters feed compares,
 * compares feed logic operators, and the graph ends in one root. A node describes itself in two
 * ways: OutputValue tells the load-time checks what it yields without compiling anything, and
 * InitializeLogic makes a new initializer bound to the node. Operators share a base that keeps the
 * names of their input ports, and the setter that wires those inputs is chosen from that list.
 * Constants of enumerations share a template that turns the enumerator into an int before it is
 * compiled.
 */
#pragma once

// The vocabulary of the condition graphs: the root, the logic and compare operators,
// constants, game-parameter readers and presence tests. Each node declares its ports
// from its fields and hands out the initializer that compiles it.

#include "Components/EnumNames.h"
#include "Components/FieldTypes.h"
#include "Configs/EditorConstants/SOValue.h"
#include "Logic/ReactionConditionsEditor/ComponentIndexDictionaries.h"
#include "Logic/ReactionConditionsEditor/ConditionNodeInitializers.h"
#include "Logic/ReactionConditionsEditor/NodeIndexDictionaries.h"
#include "Logic/ReactionConditionsEditor/NodeInterfaces.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"

#include <optional>
#include <string>
#include <vector>

namespace Vorek::ReactionConditionsEditor {

// Port value types.
inline constexpr const char* BoolPort = "bool";
// These texts are the value types given to ports. Constants of enumerations do not use IntPort but
// the name of their enumeration, see EnumDefinedParamBase.
inline constexpr const char* IntPort = "int";
inline constexpr const char* FloatPort = "float";
inline constexpr const char* StringPort = "string";

// Every node compiled into a condition-node entity.
class ConditionLogicNode : public Platform::Graph::Node, public IConditionLogicNode {
public:
    const std::string& ConditionNodeUID() const override { return UID(); }
    // Stored with the node; the compiled level comes from the reaction's record.
    int HierarhyLevel() const override { return hierarhyLevel; }

    // The key of one input port in a reaction's connection map.
    static std::string ParamName(const std::string& uid, const std::string& paramName)
    {
        // The namespace qualifier is required: the plain name would find this static member again
        // and recurse without end.
        return ReactionConditionsEditor::ParamName(uid, paramName);
    }

    int hierarhyLevel = 0;
};

// The base of the logic and compare operators.
class CompareLogicNode : public ConditionLogicNode {
public:
    // The leading :: is required, here and in the overrides, because inside the class the plain
    // name means this method and no longer the enum.
    virtual ::ReactionConditionNodeType ReactionConditionNodeType() const = 0;
    // The setter for the input ports last registered; null for a count other than 1 or 2.
    std::unique_ptr<CompareParamSetterBase> GetCompareParamSetter() const
    {
        // The choice rests on paramNames as it stands at the call, so the ports have to be
        // registered first. Before that the list is empty, the count is 0 and the result is null,
        // which a caller has to test for.
        return compareParamSetterFacroty.GetCompareParamSetter(*this, paramNames);
    }

    CompareParamSetterFacroty compareParamSetterFacroty;
    // The input port names, filled when the ports are registered.
    std::vector<std::string> paramNames;

protected:
    // One valueType serves both inputs, so the two sides of a compare are declared with the same
    // port type.
    void RegisterTwoInputs(const char* valueType);
};

// The root of a reaction's condition graph.
class CanExecuteActions : public ConditionLogicNode, public IReactionConditionRootNode {
public:
    static constexpr const char* CanExecuteParamName = "Param";

    Platform::Graph::Node* GetInputRootNode() const override;
    const std::string& RootNodeUID() const override { return UID(); }
    // The root is a condition node as well, so it is compiled to an entity of its own besides the
    // node that feeds it. It has no OutputValue because the graph ends here.
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

protected:
    void RegisterPorts() override;
};

// Joins conditions with And, Or, Not or Xor. It does not carry the IValueNode mark of outputs a
// logic operator may take, so what it may feed is settled by its own CanConnectToTarget.
class LogicConditionOperator final : public CompareLogicNode, public IConditionOutputNode {
public:
    ConditionOutput OutputValue() const override;
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    bool CanConnectToTarget(const Platform::Graph::Node& target) const override;
    ::ReactionConditionNodeType ReactionConditionNodeType() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    // None stands for no operator chosen; NodeIndexDictionaries::LogicOperators maps it to the
    // None kind.
    LogicOperator Operator = LogicOperator::None;

protected:
    void RegisterPorts() override;
};

// Compares by order or equality with the six relations of OperatorType. Of the three compares only
// this one is marked IValueNode, the role that lets a logic operator take its output.
class ValueCompareOperator final : public CompareLogicNode, public IValueNode, public IConditionOutputNode {
public:
    ConditionOutput OutputValue() const override;
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    ::ReactionConditionNodeType ReactionConditionNodeType() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    OperatorType Operator = OperatorType::None;

protected:
    void RegisterPorts() override;
};

// Compares texts for equality or inequality only. Its operators map to the same EqualCompare and
// NotEqualCompare kinds as the value compare, so the kind alone does not tell that the inputs are
// texts.
class StringCompareOperator final : public CompareLogicNode, public IConditionOutputNode {
public:
    ConditionOutput OutputValue() const override;
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    ::ReactionConditionNodeType ReactionConditionNodeType() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    StringOperatorType Operator = StringOperatorType::None;

protected:
    void RegisterPorts() override;
};

// Compares enumeration values for equality or inequality. This is also the class that constants of
// enumerations look for when they are connected, so changing its place in the hierarchy changes
// which connections they accept.
class EnumCompareOperator : public CompareLogicNode, public IConditionOutputNode {
public:
    ConditionOutput OutputValue() const override;
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    ::ReactionConditionNodeType ReactionConditionNodeType() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    EnumOperatorType Operator = EnumOperatorType::None;

protected:
    void RegisterPorts() override;
};

class IntValueDefinedParam final : public ConditionLogicNode, public IConditionOutputNode {
public:
    ConditionOutput OutputValue() const override;
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    int Value = 0;

protected:
    void RegisterPorts() override;
};

class FloatValueDefinedParam final : public ConditionLogicNode, public IConditionOutputNode {
public:
    ConditionOutput OutputValue() const override;
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    float Value = 0.0f;

protected:
    void RegisterPorts() override;
};

// A text constant, written in place or taken from a shared text constant asset.
class StringValueDefinedParam final : public ConditionLogicNode, public IConditionOutputNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;
    ConditionOutput OutputValue() const override;
    // The asset's text when an asset is set, else Value.
    const std::string& Text() const { return SOValue ? SOValue->Value() : Value; }

    // A shared text constant ("@name" in the story file); null for none.
    std::shared_ptr<const Configs::EditorConstants::StringSOValue> SOValue;
    // Counts only while SOValue is null: Text() tests the pointer and not the text, so an asset
    // with an empty text still hides this one.
    std::string Value;

protected:
    void RegisterPorts() override;
};

// A constant of an enumeration, compared as its int.
template <class E>
class EnumDefinedParamBase : public ConditionLogicNode, public IConditionOutputNode {
public:
    // Compiled as an int constant.
    ConditionOutput OutputValue() const override
    {
        // In order: type, isParam, readable, name. The type is Int and not
        // ConditionOutputType::Enum to agree with the compiled constant, isParam is false because
        // the value is authored, and the enumerator's name only serves messages.
        return {ConditionOutputType::Int, false, true, std::string(Platform::Core::EnumName(Value))};
    }
    void ReadFields(Platform::Graph::NodeFields& fields) override { Value = fields.Enum<E>("Value", Value); }
    // The prefix of the display name. It hides the static two-argument ParamName of
    // ConditionLogicNode, so the connection key can be built from this class or a derived one only
    // with a qualified call.
    virtual std::string ParamName() const { return {}; }
    std::string DisplayName() const override
    {
        // A node labelled "CustomEvent" whose enumerator is named "None" shows "CustomEvent:
        // None". A derived class that does not override ParamName would show ": None".
        return ParamName() + ": " + std::string(Platform::Core::EnumName(Value));
    }
    bool CanConnectToTarget(const Platform::Graph::Node& target) const override
    {
        // Only an enum compare, or a class derived from it, is accepted. A value compare is
        // refused even though the constant is compiled as an int.
        return dynamic_cast<const EnumCompareOperator*>(&target) != nullptr;
    }
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override
    {
        // Taken into a local so that the lambda holds the number itself and not the node's field.
        // A later change of Value does not reach the lambda of an initializer already made.
        const int value = static_cast<int>(Value);
        return std::make_unique<DefinedParamNodeInitializeLogic>(
            [value](LogicConfigEntity& entity) { AddIntConstant(entity, value); }, *this);
    }

    // Value-initialized, so it starts as the enumerator numbered 0, whatever E calls it.
    E Value{};

protected:
    // The derived class passes its enumeration's name as text. Nothing ties that text to E, so the
    // two have to be kept in step by hand.
    explicit EnumDefinedParamBase(std::string valueTypeName) : valueTypeName_(std::move(valueTypeName)) {}
    // The port is typed with the enumeration's name, which keeps constants of different
    // enumerations apart although they all compile to ints.
    void RegisterPorts() override { AddOutputPort("Reaction", valueTypeName_); }
    static void AddIntConstant(LogicConfigEntity& entity, int value);

private:
    std::string valueTypeName_;
};

// Adds IntValue and the cast info (int, Value) of an int constant.
void AddIntConstantComponents(LogicConfigEntity& entity, int value);

// Defined after the class because the call does not depend on E, so AddIntConstantComponents must
// already be declared at this point. Being an ordinary function, it keeps the component code out
// of the template.
template <class E>
void EnumDefinedParamBase<E>::AddIntConstant(LogicConfigEntity& entity, int value)
{
    AddIntConstantComponents(entity, value);
}

class CustomEventDefinedParam final : public EnumDefinedParamBase<GameLogicEvent> {
public:
    CustomEventDefinedParam() : EnumDefinedParamBase("GameLogicEvent") {}
    std::string ParamName() const override { return "CustomEvent"; }
};

// The two texts differ on purpose of use: "SwitchDirection" types the port, "PullDirection" is
// only the label in the display name.
class PullDirectionDefinedParam final : public EnumDefinedParamBase<SwitchDirection> {
public:
    PullDirectionDefinedParam() : EnumDefinedParamBase("SwitchDirection") {}
    std::string ParamName() const override { return "PullDirection"; }
};

class ReactionSpeedDefinedParam final : public EnumDefinedParamBase<ReactionSpeedType> {
public:
    ReactionSpeedDefinedParam() : EnumDefinedParamBase("ReactionSpeedType") {}
    std::string ParamName() const override { return "ReactionSpeed"; }
};

class ScriptGraphUserTypeDefinedParam final : public EnumDefinedParamBase<ScriptGraphUserType> {
public:
    ScriptGraphUserTypeDefinedParam() : EnumDefinedParamBase("ScriptGraphUserType") {}
    std::string ParamName() const override { return "ScriptGraphUserType"; }
};

// Its port type is "SwipeDirection", so it is not interchangeable with PullDirectionDefinedParam,
// whose direction is a SwitchDirection.
class SwipeEventDefinedParam final : public EnumDefinedParamBase<SwipeDirection> {
public:
    SwipeEventDefinedParam() : EnumDefinedParamBase("SwipeDirection") {}
    std::string ParamName() const override { return "SwipeDirection"; }
};

// Reads one game parameter as a value. The IValueNode mark lets a logic operator take the output
// directly, without a compare between them, and the component index decides where the reaction is
// offered.
class GetValueGameLogicParam final : public ConditionLogicNode, public IValueNode, public IComponentIndexContainer, public IConditionOutputNode {
public:
    ConditionOutput OutputValue() const override;
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    bool CanConnectToTarget(const Platform::Graph::Node& target) const override;
    // Throws std::out_of_range for a parameter without a component (None).
    int ComponentIndex() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    // Starts at None, for which ComponentIndex throws, so a parameter must be chosen before the
    // index is asked for.
    ValueLogicGameParam Param = ValueLogicGameParam::None;

protected:
    void RegisterPorts() override;
};

// Reads one enumeration parameter. Unlike the value getter it is not marked IValueNode, so it does
// not count as an output that a logic operator may take.
class GetEnumGameLogicParam final : public ConditionLogicNode, public IComponentIndexContainer, public IConditionOutputNode {
public:
    ConditionOutput OutputValue() const override;
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    bool CanConnectToTarget(const Platform::Graph::Node& target) const override;
    int ComponentIndex() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    EnumLogicGameParam Param = EnumLogicGameParam::None;

protected:
    void RegisterPorts() override;
};

// Reads one text parameter, with a component index but, like the enum getter, without the
// IValueNode mark.
class GetStringGameLogicParam final : public ConditionLogicNode, public IComponentIndexContainer, public IConditionOutputNode {
public:
    ConditionOutput OutputValue() const override;
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    bool CanConnectToTarget(const Platform::Graph::Node& target) const override;
    int ComponentIndex() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    StringLogicGameParam Param = StringLogicGameParam::None;

protected:
    void RegisterPorts() override;
};

// Tests for a game event. GameLogicEvents offers no value that a compare could read, so events are
// reached through this presence test and not through a getter.
class HasGameLogicEventNode final : public ConditionLogicNode, public IComponentIndexContainer, public IConditionOutputNode {
public:
    ConditionOutput OutputValue() const override;
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    // The index of GameLogicEvents.
    int ComponentIndex() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    // Selects the event but not the component: two nodes with different events return the same
    // ComponentIndex.
    GameLogicEvent eventType = GameLogicEvent::None;

protected:
    void RegisterPorts() override;
};

// Tests whether a game parameter is present, without comparing its value.
class HasGameLogicParam final : public ConditionLogicNode, public IComponentIndexContainer, public IConditionOutputNode {
public:
    ConditionOutput OutputValue() const override;
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;
    int ComponentIndex() const override;
    std::unique_ptr<InitializeConditionNodeLogicBase> InitializeLogic() const override;

    // AllTypeParam is a separate enumeration from those of the three getters, so do not carry a
    // number over from one of them by a cast.
    AllTypeParam Param = AllTypeParam::None;

protected:
    void RegisterPorts() override;
};

} // namespace Vorek::ReactionConditionsEditor
