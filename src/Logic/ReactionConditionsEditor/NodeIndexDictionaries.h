/*
 * Maps the operators a designer can choose to the condition-node kinds they compile to, and to
 * their text names. KindOf looks an operator up in the table for its enumeration, while the
 * EnumNameTable specializations at the end pair the same enumerators with texts. It is all
 * constant data without state. A new operator needs an enumerator, a row in its kind table, a row
 * in its name table and a larger size in both arrays.
 */
#pragma once

// The operators of the condition graph nodes and the condition-node kind each
// compiles to.

#include "Components/FieldTypes.h"
#include "Platform/Core/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace Vorek::ReactionConditionsEditor {

// In all four enumerations 0 is None, so a value-initialized operator means that none is chosen.
enum class LogicOperator : int { None = 0, And = 1, Or = 2, Not = 3, Xor = 4 };
enum class OperatorType : int { None = 0, Larger = 1, LargerOrEqual = 2, Less = 3, LessOrEqual = 4, Equal = 5, NotEqual = 6 };
// The numbers do not agree with OperatorType: Equal is 1 here but 5 there, where 1 is Larger.
// Converting between them through int would therefore change the relation.
enum class StringOperatorType : int { None = 0, Equal = 1, NotEqual = 2 };
enum class EnumOperatorType : int { None = 0, Equal = 1, NotEqual = 2 };

// Holds only static constants and a static lookup, so no instance is needed.
class NodeIndexDictionaries {
public:
    // The array size has to match the rows: an extra row does not compile, while a size too large
    // leaves value-initialized pairs at the end, whose key is None.
    static constexpr std::array<std::pair<OperatorType, ReactionConditionNodeType>, 7> Opeators{{
        {OperatorType::None, ReactionConditionNodeType::None},
        {OperatorType::Larger, ReactionConditionNodeType::LargerCompare},
        {OperatorType::LargerOrEqual, ReactionConditionNodeType::LargerOrEqualCompare},
        {OperatorType::Less, ReactionConditionNodeType::LessCompare},
        {OperatorType::LessOrEqual, ReactionConditionNodeType::LessOrEqualCompare},
        {OperatorType::Equal, ReactionConditionNodeType::EqualCompare},
        {OperatorType::NotEqual, ReactionConditionNodeType::NotEqualCompare},
    }};
    static constexpr std::array<std::pair<LogicOperator, ReactionConditionNodeType>, 5> LogicOperators{{
        {LogicOperator::None, ReactionConditionNodeType::None},
        {LogicOperator::And, ReactionConditionNodeType::AndOperator},
        {LogicOperator::Or, ReactionConditionNodeType::OrOperator},
        {LogicOperator::Not, ReactionConditionNodeType::NotOperator},
        {LogicOperator::Xor, ReactionConditionNodeType::XorOperator},
    }};
    // Equal and NotEqual share their kinds with Opeators, so a kind cannot be traced back to one
    // operator enumeration.
    static constexpr std::array<std::pair<StringOperatorType, ReactionConditionNodeType>, 3> StringOperators{{
        {StringOperatorType::None, ReactionConditionNodeType::None},
        {StringOperatorType::Equal, ReactionConditionNodeType::EqualCompare},
        {StringOperatorType::NotEqual, ReactionConditionNodeType::NotEqualCompare},
    }};
    static constexpr std::array<std::pair<EnumOperatorType, ReactionConditionNodeType>, 3> EnumOperators{{
        {EnumOperatorType::None, ReactionConditionNodeType::None},
        {EnumOperatorType::Equal, ReactionConditionNodeType::EqualCompare},
        {EnumOperatorType::NotEqual, ReactionConditionNodeType::NotEqualCompare},
    }};

    // The kind the operator compiles to; None for an operator outside the table.
    template <class Op, std::size_t N>
    static constexpr ReactionConditionNodeType KindOf(const std::array<std::pair<Op, ReactionConditionNodeType>, N>& table,
                                                      Op op)
    {
        // Scans from the front and stops at the first match, so a duplicate key further down would
        // be ignored. For OperatorType::Less it passes None, Larger and LargerOrEqual, then
        // returns LessCompare from the fourth row.
        for (const auto& [key, kind] : table)
            if (key == op) return kind;
        // A forgotten row ends here too, so the caller cannot tell it from an operator that is
        // really None.
        return ReactionConditionNodeType::None;
    }
};

} // namespace Vorek::ReactionConditionsEditor

namespace Vorek::Platform::Core {

template <>
struct EnumNameTable<ReactionConditionsEditor::LogicOperator> {
    using E = ReactionConditionsEditor::LogicOperator;
    // The array size counts the names, None included: four operators and None make 5.
    static constexpr std::array<std::pair<std::string_view, E>, 5> entries{
        {{"None", E::None}, {"And", E::And}, {"Or", E::Or}, {"Not", E::Not}, {"Xor", E::Xor}}};
};

template <>
struct EnumNameTable<ReactionConditionsEditor::OperatorType> {
    using E = ReactionConditionsEditor::OperatorType;
    static constexpr std::array<std::pair<std::string_view, E>, 7> entries{{{"None", E::None},
                                                                            {"Larger", E::Larger},
                                                                            {"LargerOrEqual", E::LargerOrEqual},
                                                                            {"Less", E::Less},
                                                                            {"LessOrEqual", E::LessOrEqual},
                                                                            {"Equal", E::Equal},
                                                                            {"NotEqual", E::NotEqual}}};
};

template <>
struct EnumNameTable<ReactionConditionsEditor::StringOperatorType> {
    using E = ReactionConditionsEditor::StringOperatorType;
    // The same texts appear in the tables of several enumerations, so a name such as "Equal" has a
    // meaning only together with the enumeration asked for.
    static constexpr std::array<std::pair<std::string_view, E>, 3> entries{
        {{"None", E::None}, {"Equal", E::Equal}, {"NotEqual", E::NotEqual}}};
};

template <>
struct EnumNameTable<ReactionConditionsEditor::EnumOperatorType> {
    using E = ReactionConditionsEditor::EnumOperatorType;
    static constexpr std::array<std::pair<std::string_view, E>, 3> entries{
        {{"None", E::None}, {"Equal", E::Equal}, {"NotEqual", E::NotEqual}}};
};

} // namespace Vorek::Platform::Core
