/*
 * Implements the condition graph's operators, constants, game parameter readers and presence
 * tests: what they take from their fields, which ports they offer, how they are labelled and what
 * they contribute to the compile. Fields must be read before ports are registered, because a logic
 * operator's inputs depend on the operator it read. InitializeLogic creates no entity; it returns
 * an initializer that does so later and keeps a pointer to the node, so the node must outlive it
 * and stay in place. Operators hand over a setter that wires their inputs, constants a step that
 * adds their value, and game parameters their table entry. OutputValue describes the same result
 * without creating an entity.
 */
#include "Logic/ReactionConditionsEditor/ConditionNodes.h"

#include "Contexts/Contexts.h"
#include "Game/GameComponentsLookup.h"
#include "Logic/ILogicParamValue.h"
#include "Platform/Graph/NodeFields.h"

#include <charconv>
#include <stdexcept>

namespace Vorek::ReactionConditionsEditor {

namespace {

using Platform::Core::EnumName;
using Platform::Core::RuntimeType;

// The switch has no default, so a compiler can warn when a new OperatorType lacks a symbol. None,
// and a value outside the enum, fall through to the prompt.
const char* CompareSymbol(OperatorType op)
{
    switch (op) {
    case OperatorType::Larger: return ">";
    case OperatorType::LargerOrEqual: return ">=";
    case OperatorType::Less: return "<";
    case OperatorType::LessOrEqual: return "<=";
    case OperatorType::Equal: return "==";
    case OperatorType::NotEqual: return "!=";
    case OperatorType::None: break;
    }
    return "Select operator";
}

// A template because strings and enums have separate operator types that share the Equal and
// NotEqual names. Other values, None included, give the prompt.
template <class Op>
const char* EqualitySymbol(Op op)
{
    if (op == Op::Equal) return "==";
    if (op == Op::NotEqual) return "!=";
    return "Select operator";
}

// Gives the shortest text that reads back as the same float, without using the locale: 0.1f gives
// "0.1" and 2.0f gives "2".
std::string FloatText(float value)
{
    // The longest shortest-form float, such as "-1.17549435e-38", is well under 32 characters, so
    // the conversion cannot run out of room and its error code is not checked.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end of the text has to come from result.ptr.
    return std::string(buffer, result.ptr);
}

// The game parameter of a node's "Param" field, which must name one: no component
// answers None.
template <class E>
E ReadParam(Platform::Graph::NodeFields& fields, E fallback)
{
    // Callers pass the member's present value as the fallback and assign the result back to that
    // same member.
    const E param = fields.Enum<E>("Param", fallback);
    if (param == E::None) fields.Fail("Param", "must name a game parameter");
    return param;
}

// For callers that need a definite index: a parameter without a table entry throws
// std::out_of_range. The InitializeLogic methods pass on the optional from Find instead, so a
// missing entry does not throw there.
template <class E>
int ComponentIndexOf(E param)
{
    const std::optional<ComponentFieldInfo> info = ComponentIndexDictionaries::Find(param);
    if (!info) throw std::out_of_range("the parameter " + std::string(EnumName(param)) + " names no game component");
    return info->ComponentIndex;
}

// What a game parameter yields, as the compile's cast info will say.
ConditionOutput GameParamOutput(std::optional<ComponentFieldInfo> info, std::string name)
{
    // The result starts with type None. A parameter with no table entry, an index outside the
    // component range or a component that offers no values leaves before readable is set below.
    ConditionOutput output{ConditionOutputType::None, true, false, std::move(name)};
    if (!info || info->ComponentIndex < 0 || info->ComponentIndex >= GameComponentsLookup::TotalComponents)
        return output;
    // The field's type is a virtual answer of the component, so a temporary instance is created
    // just to be asked and is released on return. The range check above must come first: a
    // negative index cast to size_t would become a huge subscript.
    const auto fresh = GameComponentsLookup::componentTypes[static_cast<std::size_t>(info->ComponentIndex)]->create();
    const auto* param = dynamic_cast<const Logic::ILogicParamValue*>(fresh.get());
    if (param == nullptr) return output;
    output.readable = true;
    // The type is asked for per field, so two parameters that share a component but differ in
    // FieldIndex can yield different types.
    const RuntimeType type = param->ValueType(info->FieldIndex);
    if (type == RuntimeType::Of<int>())
        output.type = ConditionOutputType::Int;
    else if (type == RuntimeType::Of<float>())
        output.type = ConditionOutputType::Float;
    else if (type == RuntimeType::Of<std::string>())
        output.type = ConditionOutputType::String;
    else
        output.type = ConditionOutputType::Enum;
    return output;
}

// Shared by the operators and the presence tests, whose result is a truth value with no name or
// constant text to show.
ConditionOutput BoolOutput() { return {ConditionOutputType::Bool, false, true, {}}; }

} // namespace

// Adds the value and its cast info together, because an input entity is classified for a compare
// by its cast info and not by the value component. It lies outside the unnamed namespace, so other
// source files can use it too.
void AddIntConstantComponents(LogicConfigEntity& entity, int value)
{
    entity.AddIntValue(value);
    entity.AddConditionNodeCastInfo(RuntimeType::Of<int>(), NodeCastType::Value);
}

void CompareLogicNode::RegisterTwoInputs(const char* valueType)
{
    // These names must match the port names below, since an input's key in the connection map is
    // built from the node's uid and the parameter name. Their number matters as well:
    // CompareParamSetterFacroty gives a two-input setter for two names. Assigning replaces the old
    // list, so registering again does not lengthen it.
    paramNames = {"Param1", "Param2"};
    AddInputPort("Param1", valueType);
    AddInputPort("Param2", valueType);
}

// ---- CanExecuteActions ----------------------------------------------------------

void CanExecuteActions::RegisterPorts() { AddInputPort(CanExecuteParamName, BoolPort); }

Platform::Graph::Node* CanExecuteActions::GetInputRootNode() const
{
    const Platform::Graph::NodePort* port = GetInputPort(CanExecuteParamName);
    // Null when the input port is not found, as before RegisterPorts has run, so callers must
    // check the result.
    return port ? port->firstConnectedNode() : nullptr;
}

std::unique_ptr<InitializeConditionNodeLogicBase> CanExecuteActions::InitializeLogic() const
{
    // The single input is known in advance, so the one-input setter is built directly with the
    // same name the port was registered under.
    return std::make_unique<CanExecuteActionsNodeLogic>(
        *this, std::make_unique<OneParamCompareSetter>(*this, CanExecuteParamName));
}

// ---- Operators ------------------------------------------------------------------

void LogicConditionOperator::ReadFields(Platform::Graph::NodeFields& fields)
{
    Operator = fields.Enum<LogicOperator>("Operator", Operator);
}

void LogicConditionOperator::RegisterPorts()
{
    // Not is the only operator with one input; every other value, including None, gets two. With
    // Not, paramNames holds one name and so calls for a one-input setter. Changing Operator
    // afterwards leaves the ports and names as they were until this runs again.
    if (Operator == LogicOperator::Not) {
        paramNames = {"Param"};
        AddInputPort("Param", BoolPort);
    } else {
        RegisterTwoInputs(BoolPort);
    }
    AddOutputPort("Result", BoolPort);
}

std::string LogicConditionOperator::DisplayName() const
{
    return Operator == LogicOperator::None ? "Select operator" : std::string(EnumName(Operator));
}

bool LogicConditionOperator::CanConnectToTarget(const Platform::Graph::Node& target) const
{
    // Accepts any target that implements IValueNode, whatever its class. The enum and string
    // parameter readers below are stricter and name one operator class.
    return dynamic_cast<const IValueNode*>(&target) != nullptr;
}

::ReactionConditionNodeType LogicConditionOperator::ReactionConditionNodeType() const
{
    // Each operator family has its own table, so the lookup must use the one that matches the type
    // of Operator.
    return NodeIndexDictionaries::KindOf(NodeIndexDictionaries::LogicOperators, Operator);
}

std::unique_ptr<InitializeConditionNodeLogicBase> LogicConditionOperator::InitializeLogic() const
{
    // Inside the class, ReactionConditionNodeType() names the member function, so this calls the
    // lookup above and does not create a default enum value. CompareInitializeLogic wires the
    // inputs but applies no comparer, as a logic operator compares no values.
    return std::make_unique<CompareInitializeLogic>(*this, ReactionConditionNodeType(), GetCompareParamSetter());
}

ConditionOutput LogicConditionOperator::OutputValue() const { return BoolOutput(); }

void ValueCompareOperator::ReadFields(Platform::Graph::NodeFields& fields)
{
    Operator = fields.Enum<OperatorType>("Operator", Operator);
}

void ValueCompareOperator::RegisterPorts()
{
    // The port type does not settle how the values are compared. That is decided from the cast
    // info of the two connected entities.
    RegisterTwoInputs(FloatPort);
    AddOutputPort("Result", BoolPort);
}

std::string ValueCompareOperator::DisplayName() const { return CompareSymbol(Operator); }

::ReactionConditionNodeType ValueCompareOperator::ReactionConditionNodeType() const
{
    return NodeIndexDictionaries::KindOf(NodeIndexDictionaries::Opeators, Operator);
}

std::unique_ptr<InitializeConditionNodeLogicBase> ValueCompareOperator::InitializeLogic() const
{
    // Unlike the logic operators, this initializer also applies the comparer chosen from both
    // inputs. By the order of precedence, an int parameter set against a float constant selects by
    // the int parameter, because parameters rank above constants.
    return std::make_unique<NumbersCompareInitializeLogic>(*this, ReactionConditionNodeType(), GetCompareParamSetter());
}

ConditionOutput ValueCompareOperator::OutputValue() const { return BoolOutput(); }

void StringCompareOperator::ReadFields(Platform::Graph::NodeFields& fields)
{
    Operator = fields.Enum<StringOperatorType>("Operator", Operator);
}

void StringCompareOperator::RegisterPorts()
{
    RegisterTwoInputs(FloatPort);
    AddOutputPort("Result", BoolPort);
}

std::string StringCompareOperator::DisplayName() const { return EqualitySymbol(Operator); }

::ReactionConditionNodeType StringCompareOperator::ReactionConditionNodeType() const
{
    return NodeIndexDictionaries::KindOf(NodeIndexDictionaries::StringOperators, Operator);
}

std::unique_ptr<InitializeConditionNodeLogicBase> StringCompareOperator::InitializeLogic() const
{
    // The same initializer as for numbers serves here: the comparer comes from the inputs, and a
    // text on either side takes precedence.
    return std::make_unique<NumbersCompareInitializeLogic>(*this, ReactionConditionNodeType(), GetCompareParamSetter());
}

ConditionOutput StringCompareOperator::OutputValue() const { return BoolOutput(); }

void EnumCompareOperator::ReadFields(Platform::Graph::NodeFields& fields)
{
    Operator = fields.Enum<EnumOperatorType>("Operator", Operator);
}

void EnumCompareOperator::RegisterPorts()
{
    RegisterTwoInputs(FloatPort);
    AddOutputPort("Result", BoolPort);
}

std::string EnumCompareOperator::DisplayName() const { return EqualitySymbol(Operator); }

::ReactionConditionNodeType EnumCompareOperator::ReactionConditionNodeType() const
{
    return NodeIndexDictionaries::KindOf(NodeIndexDictionaries::EnumOperators, Operator);
}

std::unique_ptr<InitializeConditionNodeLogicBase> EnumCompareOperator::InitializeLogic() const
{
    // Only the node kind sets this apart from the other compares; the wiring and the choice of
    // comparer are shared with them.
    return std::make_unique<NumbersCompareInitializeLogic>(*this, ReactionConditionNodeType(), GetCompareParamSetter());
}

ConditionOutput EnumCompareOperator::OutputValue() const { return BoolOutput(); }

// ---- Constants ------------------------------------------------------------------

void IntValueDefinedParam::ReadFields(Platform::Graph::NodeFields& fields) { Value = fields.Int("Value", Value); }
void IntValueDefinedParam::RegisterPorts() { AddOutputPort("Result", IntPort); }
std::string IntValueDefinedParam::DisplayName() const { return std::to_string(Value); }

std::unique_ptr<InitializeConditionNodeLogicBase> IntValueDefinedParam::InitializeLogic() const
{
    // The number is copied into the lambda, so a later change to the node's Value does not reach
    // an initializer already made.
    const int value = Value;
    return std::make_unique<DefinedParamNodeInitializeLogic>(
        [value](LogicConfigEntity& entity) { AddIntConstantComponents(entity, value); }, *this);
}

ConditionOutput IntValueDefinedParam::OutputValue() const
{
    return {ConditionOutputType::Int, false, true, std::to_string(Value)};
}

void FloatValueDefinedParam::ReadFields(Platform::Graph::NodeFields& fields) { Value = fields.Float("Value", Value); }
void FloatValueDefinedParam::RegisterPorts() { AddOutputPort("Result", FloatPort); }
std::string FloatValueDefinedParam::DisplayName() const { return FloatText(Value); }

std::unique_ptr<InitializeConditionNodeLogicBase> FloatValueDefinedParam::InitializeLogic() const
{
    const float value = Value;
    return std::make_unique<DefinedParamNodeInitializeLogic>(
        [value](LogicConfigEntity& entity) {
            entity.AddFloatValue(value);
            // The type given here must agree with the value component added above, since the
            // comparer is picked from this cast info.
            entity.AddConditionNodeCastInfo(RuntimeType::Of<float>(), NodeCastType::Value);
        },
        *this);
}

ConditionOutput FloatValueDefinedParam::OutputValue() const
{
    return {ConditionOutputType::Float, false, true, FloatText(Value)};
}

void StringValueDefinedParam::ReadFields(Platform::Graph::NodeFields& fields)
{
    // Two sources are read, an asset and a literal. The label, the compiled value and the
    // described output all go through Text(), so they agree on which one is used.
    SOValue = fields.Asset<Configs::EditorConstants::StringSOValue>("SOValue", "StringSOValue");
    Value = fields.String("Value", Value);
}

void StringValueDefinedParam::RegisterPorts() { AddOutputPort("Result", StringPort); }
std::string StringValueDefinedParam::DisplayName() const { return Text(); }

std::unique_ptr<InitializeConditionNodeLogicBase> StringValueDefinedParam::InitializeLogic() const
{
    // The text is settled now, not when the entity is created. The lambda owns it and only reads
    // it, so the step can run more than once.
    std::string text = Text();
    return std::make_unique<DefinedParamNodeInitializeLogic>(
        [text = std::move(text)](LogicConfigEntity& entity) {
            entity.AddStringValue(text);
            entity.AddConditionNodeCastInfo(RuntimeType::Of<std::string>(), NodeCastType::Value);
        },
        *this);
}

ConditionOutput StringValueDefinedParam::OutputValue() const
{
    return {ConditionOutputType::String, false, true, Text()};
}

// ---- Game parameters ------------------------------------------------------------

void GetValueGameLogicParam::ReadFields(Platform::Graph::NodeFields& fields)
{
    Param = ReadParam<ValueLogicGameParam>(fields, Param);
}

void GetValueGameLogicParam::RegisterPorts() { AddOutputPort("Result", "ValueLogicGameParam"); }
std::string GetValueGameLogicParam::DisplayName() const { return "Get value param: " + std::string(EnumName(Param)); }

bool GetValueGameLogicParam::CanConnectToTarget(const Platform::Graph::Node& target) const
{
    // A value parameter may feed any IValueNode, so the target's class alone decides and the
    // parameter's own type is not checked here.
    return dynamic_cast<const IValueNode*>(&target) != nullptr;
}

int GetValueGameLogicParam::ComponentIndex() const { return ComponentIndexOf(Param); }

std::unique_ptr<InitializeConditionNodeLogicBase> GetValueGameLogicParam::InitializeLogic() const
{
    // Passes the table entry as an optional instead of calling ComponentIndex(), which would
    // throw. Without an entry the initializer adds neither the parameter index nor the cast info.
    return std::make_unique<GetGameParamNodeInitializeLogic>(ComponentIndexDictionaries::Find(Param), *this);
}

ConditionOutput GetValueGameLogicParam::OutputValue() const
{
    return GameParamOutput(ComponentIndexDictionaries::Find(Param), std::string(EnumName(Param)));
}

void GetEnumGameLogicParam::ReadFields(Platform::Graph::NodeFields& fields)
{
    Param = ReadParam<EnumLogicGameParam>(fields, Param);
}

void GetEnumGameLogicParam::RegisterPorts() { AddOutputPort("Result", "EnumLogicGameParam"); }
std::string GetEnumGameLogicParam::DisplayName() const { return "Get enum param: " + std::string(EnumName(Param)); }

bool GetEnumGameLogicParam::CanConnectToTarget(const Platform::Graph::Node& target) const
{
    // Only an enum compare, or a class derived from it, is accepted, so an enum parameter cannot
    // be linked to a number or string compare.
    return dynamic_cast<const EnumCompareOperator*>(&target) != nullptr;
}

int GetEnumGameLogicParam::ComponentIndex() const { return ComponentIndexOf(Param); }

std::unique_ptr<InitializeConditionNodeLogicBase> GetEnumGameLogicParam::InitializeLogic() const
{
    return std::make_unique<GetGameParamNodeInitializeLogic>(ComponentIndexDictionaries::Find(Param), *this);
}

ConditionOutput GetEnumGameLogicParam::OutputValue() const
{
    return GameParamOutput(ComponentIndexDictionaries::Find(Param), std::string(EnumName(Param)));
}

void GetStringGameLogicParam::ReadFields(Platform::Graph::NodeFields& fields)
{
    Param = ReadParam<StringLogicGameParam>(fields, Param);
}

void GetStringGameLogicParam::RegisterPorts() { AddOutputPort("Result", "StringLogicGameParam"); }
std::string GetStringGameLogicParam::DisplayName() const
{
    return "Get string param: " + std::string(EnumName(Param));
}

bool GetStringGameLogicParam::CanConnectToTarget(const Platform::Graph::Node& target) const
{
    // Only a string compare is accepted, the counterpart of the enum rule above.
    return dynamic_cast<const StringCompareOperator*>(&target) != nullptr;
}

int GetStringGameLogicParam::ComponentIndex() const { return ComponentIndexOf(Param); }

std::unique_ptr<InitializeConditionNodeLogicBase> GetStringGameLogicParam::InitializeLogic() const
{
    return std::make_unique<GetGameParamNodeInitializeLogic>(ComponentIndexDictionaries::Find(Param), *this);
}

ConditionOutput GetStringGameLogicParam::OutputValue() const
{
    return GameParamOutput(ComponentIndexDictionaries::Find(Param), std::string(EnumName(Param)));
}

// ---- Presence tests -------------------------------------------------------------

void HasGameLogicEventNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    eventType = fields.Enum<GameLogicEvent>("eventType", eventType);
}

void HasGameLogicEventNode::RegisterPorts() { AddOutputPort("Result", BoolPort); }
std::string HasGameLogicEventNode::DisplayName() const { return "Has event: " + std::string(EnumName(eventType)); }
// The index is the same for every event: they share one component, and eventType, handed to the
// initializer, tells them apart.
int HasGameLogicEventNode::ComponentIndex() const { return GameComponentsLookup::GameLogicEvents; }

std::unique_ptr<InitializeConditionNodeLogicBase> HasGameLogicEventNode::InitializeLogic() const
{
    return std::make_unique<HasGameLogicEventInitializeLogic>(eventType, *this);
}

ConditionOutput HasGameLogicEventNode::OutputValue() const { return BoolOutput(); }

void HasGameLogicParam::ReadFields(Platform::Graph::NodeFields& fields)
{
    // Reads from AllTypeParam, not from one of the value, enum or string lists, because a presence
    // test does not depend on the type of the parameter's value.
    Param = ReadParam<AllTypeParam>(fields, Param);
}

void HasGameLogicParam::RegisterPorts() { AddOutputPort("Result", BoolPort); }
std::string HasGameLogicParam::DisplayName() const { return "Has param: " + std::string(EnumName(Param)); }
int HasGameLogicParam::ComponentIndex() const { return ComponentIndexOf(Param); }

std::unique_ptr<InitializeConditionNodeLogicBase> HasGameLogicParam::InitializeLogic() const
{
    return std::make_unique<HasGameLogicParamInitializeLogic>(ComponentIndexDictionaries::Find(Param), *this);
}

// The answer is a bool even when the tested parameter holds a number or text, so GameParamOutput
// is not used here.
ConditionOutput HasGameLogicParam::OutputValue() const { return BoolOutput(); }

} // namespace Vorek::ReactionConditionsEditor
