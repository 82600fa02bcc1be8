/*
 * Declares four parameter enums, one for presence tests and three for typed reads, together with
 * the lookup that leads from each to a component and field index. The enum type itself selects the
 * table, so the same name in two enums is resolved separately. The specialisations at the end pair
 * every enumerator with its spelling as text. A new parameter therefore touches several places:
 * its enum, the name table with its size, and the mapping table with its size in the source file.
 */
#pragma once

// The story parameters a condition graph may test, and the game component (and its
// field) that holds each of them.

#include "Platform/Core/EnumNames.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace Vorek::ReactionConditionsEditor {

// Every parameter a presence test may ask for. 4 is not used.
enum class AllTypeParam : int {
    // Zero, so a value-initialised parameter means that nothing is chosen, and looking it up gives
    // no entry.
    None = 0,
    IsGraffiti = 1,
    Multitap = 2,
    IsVorek = 3,
    RubEvent = 5,
    Trust = 6,
    GameLogicEvents = 7,
    Tag = 8,
    IntCounter = 9,
    SwipeEvent = 10,
    RoomState = 11,
    ScriptGraphUserType = 12,
    MultiswipeEvent = 13,
    TapEvent = 14,
    CurrentVorekRoom = 15,
    MultitapCount = 16,
    ReactionEventSpeed = 17,
    MultiswipeCount = 18,
    Love = 19,
    Shark = 20,
    ShakeEvent = 21,
    PullDirection = 22,
};

// The parameters read as numbers.
enum class ValueLogicGameParam : int {
    // Numbered independently of AllTypeParam: Trust is 3 here but 6 there. Casting a number from
    // one enum to the other picks a different parameter, so convert by name or with an explicit
    // mapping.
    None = 0,
    Multitap = 1,
    RubEvent = 2,
    Trust = 3,
    IntCounter = 4,
    MultiswipeEvent = 5,
    MultitapCount = 6,
    MultiswipeCount = 7,
    Love = 8,
    Shark = 9,
};

// The parameters read as enumeration values.
enum class EnumLogicGameParam : int {
    None = 0,
    GameLogicEvents = 1,
    SwipeEvent = 2,
    ScriptGraphUserType = 3,
    ReactionEventSpeed = 4,
    PullDirection = 5,
};

// The parameters read as texts.
enum class StringLogicGameParam : int { None = 0, Tag = 1, RoomState = 2, CurrentVorekRoom = 3 };

// Kept apart from the parameter enums because an observer leads to a whole component and has no
// Find overload; callers go through Observers().
enum class ObserverType : int { None = 0, RoomStateObserver = 1 };

// A field of a game component.
struct ComponentFieldInfo {
    // Position of the component in GameComponentsLookup. Its default of 0 is a valid-looking
    // index, so absence is expressed by an empty optional and not by a default object.
    int ComponentIndex = 0;
    // Zero-based position of the field inside that component.
    int FieldIndex = 0;
    bool operator==(const ComponentFieldInfo&) const = default;
};

// Fixed tables from a parameter to the game component that holds it; every entry
// names the component's first field. None has no entry.
class ComponentIndexDictionaries {
public:
    // A non-owning view in table order; copying it copies no entries.
    template <class E>
    using Table = std::span<const std::pair<E, ComponentFieldInfo>>;

    // These give the whole table for iteration; use Find for a single parameter.
    static Table<AllTypeParam> AllParams();
    static Table<ValueLogicGameParam> ValueParams();
    static Table<EnumLogicGameParam> EnumParams();
    static Table<StringLogicGameParam> StringParams();
    // Component indices only, no field.
    static std::span<const std::pair<ObserverType, int>> Observers();

    // The entry of the parameter; none for None.
    static std::optional<ComponentFieldInfo> Find(AllTypeParam param);
    // The overloads differ only in the enum type, so a plain int does not compile as an argument.
    static std::optional<ComponentFieldInfo> Find(ValueLogicGameParam param);
    static std::optional<ComponentFieldInfo> Find(EnumLogicGameParam param);
    static std::optional<ComponentFieldInfo> Find(StringLogicGameParam param);
};

} // namespace Vorek::ReactionConditionsEditor

namespace Vorek::Platform::Core {

// The specialisation has to stand in the namespace of the primary template, which is why the
// editor's namespace is closed first. The strings are the textual form of the values, so renaming
// an enumerator does not change its text unless the string is edited too.
template <>
struct EnumNameTable<ReactionConditionsEditor::AllTypeParam> {
    using E = ReactionConditionsEditor::AllTypeParam;
    // 22 rows are the 21 mapped parameters plus None, which has a name but no component. A size
    // above the row count would add blank names standing for None.
    static constexpr std::array<std::pair<std::string_view, E>, 22> entries{{
        {"None", E::None},
        {"IsGraffiti", E::IsGraffiti},
        {"Multitap", E::Multitap},
        {"IsVorek", E::IsVorek},
        {"RubEvent", E::RubEvent},
        {"Trust", E::Trust},
        {"GameLogicEvents", E::GameLogicEvents},
        {"Tag", E::Tag},
        {"IntCounter", E::IntCounter},
        {"SwipeEvent", E::SwipeEvent},
        {"RoomState", E::RoomState},
        {"ScriptGraphUserType", E::ScriptGraphUserType},
        {"MultiswipeEvent", E::MultiswipeEvent},
        {"TapEvent", E::TapEvent},
        {"CurrentVorekRoom", E::CurrentVorekRoom},
        {"MultitapCount", E::MultitapCount},
        {"ReactionEventSpeed", E::ReactionEventSpeed},
        {"MultiswipeCount", E::MultiswipeCount},
        {"Love", E::Love},
        {"Shark", E::Shark},
        {"ShakeEvent", E::ShakeEvent},
        {"PullDirection", E::PullDirection},
    }};
};

template <>
struct EnumNameTable<ReactionConditionsEditor::ValueLogicGameParam> {
    using E = ReactionConditionsEditor::ValueLogicGameParam;
    // Nine numeric parameters plus None.
    static constexpr std::array<std::pair<std::string_view, E>, 10> entries{{
        {"None", E::None},
        {"Multitap", E::Multitap},
        {"RubEvent", E::RubEvent},
        {"Trust", E::Trust},
        {"IntCounter", E::IntCounter},
        {"MultiswipeEvent", E::MultiswipeEvent},
        {"MultitapCount", E::MultitapCount},
        {"MultiswipeCount", E::MultiswipeCount},
        {"Love", E::Love},
        {"Shark", E::Shark},
    }};
};

template <>
struct EnumNameTable<ReactionConditionsEditor::EnumLogicGameParam> {
    using E = ReactionConditionsEditor::EnumLogicGameParam;
    static constexpr std::array<std::pair<std::string_view, E>, 6> entries{{
        {"None", E::None},
        {"GameLogicEvents", E::GameLogicEvents},
        {"SwipeEvent", E::SwipeEvent},
        {"ScriptGraphUserType", E::ScriptGraphUserType},
        {"ReactionEventSpeed", E::ReactionEventSpeed},
        {"PullDirection", E::PullDirection},
    }};
};

template <>
struct EnumNameTable<ReactionConditionsEditor::StringLogicGameParam> {
    using E = ReactionConditionsEditor::StringLogicGameParam;
    static constexpr std::array<std::pair<std::string_view, E>, 4> entries{{
        {"None", E::None},
        {"Tag", E::Tag},
        {"RoomState", E::RoomState},
        {"CurrentVorekRoom", E::CurrentVorekRoom},
    }};
};

// Observers get names in the same way, although their table holds bare component indices.
template <>
struct EnumNameTable<ReactionConditionsEditor::ObserverType> {
    using E = ReactionConditionsEditor::ObserverType;
    static constexpr std::array<std::pair<std::string_view, E>, 2> entries{{
        {"None", E::None},
        {"RoomStateObserver", E::RoomStateObserver},
    }};
};

} // namespace Vorek::Platform::Core
