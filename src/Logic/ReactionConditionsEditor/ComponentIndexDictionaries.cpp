/*
 * Holds the fixed lookup data that turns a condition parameter into the index of a game component
 * and a field within it. One wide table serves presence tests, and three narrower ones split 17 of
 * its 21 parameters by how they are read: as numbers, enumeration values or texts. Each Find
 * overload picks the table through the enum type of its argument and hands the search to one
 * shared template. The tables are compile-time constants, so there is no setup order and nothing
 * to release.
 */
#include "Logic/ReactionConditionsEditor/ComponentIndexDictionaries.h"

#include "Game/GameComponentsLookup.h"

namespace Vorek::ReactionConditionsEditor {

namespace {

using L = GameComponentsLookup;

// Builds an entry that points at field 0. An entry for a later field would have to spell out both
// numbers instead.
constexpr ComponentFieldInfo First(int componentIndex) { return {componentIndex, 0}; }

// The size has to equal the number of rows. With a larger size the spare elements would be
// zero-filled, giving a None key with component 0, and Find(None) would then return an entry
// instead of nothing. IsGraffiti, IsVorek, TapEvent and ShakeEvent appear here alone; the other
// rows repeat in one of the typed tables below and must name the same component there.
constexpr std::array<std::pair<AllTypeParam, ComponentFieldInfo>, 21> allParams{{
    {AllTypeParam::IsGraffiti, First(L::Graffiti)},
    {AllTypeParam::Multitap, First(L::MultitapEvent)},
    {AllTypeParam::IsVorek, First(L::VorekState)},
    {AllTypeParam::RubEvent, First(L::RubEvent)},
    {AllTypeParam::Trust, First(L::Trust)},
    {AllTypeParam::GameLogicEvents, First(L::GameLogicEvents)},
    {AllTypeParam::Tag, First(L::Tag)},
    {AllTypeParam::IntCounter, First(L::GameLogicIntCounter)},
    {AllTypeParam::SwipeEvent, First(L::SwipeEvent)},
    {AllTypeParam::RoomState, First(L::RoomState)},
    {AllTypeParam::ScriptGraphUserType, First(L::ScriptGraphUserType)},
    {AllTypeParam::MultiswipeEvent, First(L::MultiswipeEvent)},
    {AllTypeParam::TapEvent, First(L::Tapped)},
    {AllTypeParam::CurrentVorekRoom, First(L::CurrentVorekRoom)},
    {AllTypeParam::MultitapCount, First(L::MultitapCount)},
    {AllTypeParam::ReactionEventSpeed, First(L::ReactionEventSpeed)},
    {AllTypeParam::MultiswipeCount, First(L::MultiswipeCount)},
    {AllTypeParam::Love, First(L::Love)},
    {AllTypeParam::Shark, First(L::Shark)},
    {AllTypeParam::ShakeEvent, First(L::ShakedEvent)},
    {AllTypeParam::PullDirection, First(L::SwitchDirection)},
}};

constexpr std::array<std::pair<ValueLogicGameParam, ComponentFieldInfo>, 9> valueParams{{
    {ValueLogicGameParam::Multitap, First(L::MultitapEvent)},
    {ValueLogicGameParam::RubEvent, First(L::RubEvent)},
    {ValueLogicGameParam::Trust, First(L::Trust)},
    {ValueLogicGameParam::IntCounter, First(L::GameLogicIntCounter)},
    {ValueLogicGameParam::MultiswipeEvent, First(L::MultiswipeEvent)},
    {ValueLogicGameParam::MultitapCount, First(L::MultitapCount)},
    {ValueLogicGameParam::MultiswipeCount, First(L::MultiswipeCount)},
    {ValueLogicGameParam::Love, First(L::Love)},
    {ValueLogicGameParam::Shark, First(L::Shark)},
}};

constexpr std::array<std::pair<EnumLogicGameParam, ComponentFieldInfo>, 5> enumParams{{
    {EnumLogicGameParam::GameLogicEvents, First(L::GameLogicEvents)},
    {EnumLogicGameParam::SwipeEvent, First(L::SwipeEvent)},
    {EnumLogicGameParam::ScriptGraphUserType, First(L::ScriptGraphUserType)},
    {EnumLogicGameParam::ReactionEventSpeed, First(L::ReactionEventSpeed)},
    {EnumLogicGameParam::PullDirection, First(L::SwitchDirection)},
}};

// RoomState and CurrentVorekRoom are looked up as texts, though their names could suggest
// enumeration values.
constexpr std::array<std::pair<StringLogicGameParam, ComponentFieldInfo>, 3> stringParams{{
    {StringLogicGameParam::Tag, First(L::Tag)},
    {StringLogicGameParam::RoomState, First(L::RoomState)},
    {StringLogicGameParam::CurrentVorekRoom, First(L::CurrentVorekRoom)},
}};

// Pairs with a bare index, so this table does not fit FindIn, which expects ComponentFieldInfo.
constexpr std::array<std::pair<ObserverType, int>, 1> observers{{
    {ObserverType::RoomStateObserver, L::RoomStateObserver},
}};

template <class E, std::size_t N>
std::optional<ComponentFieldInfo> FindIn(const std::array<std::pair<E, ComponentFieldInfo>, N>& table, E param)
{
    // A linear scan that stops at the first match, so a duplicate key further down would never be
    // reached.
    for (const auto& [key, info] : table)
        if (key == param) return info;
    // Reached for None and also for a number cast to the enum that has no row, such as 4 in
    // AllTypeParam.
    return std::nullopt;
}

} // namespace

// The returned span views static storage, so callers may keep it for the whole run.
ComponentIndexDictionaries::Table<AllTypeParam> ComponentIndexDictionaries::AllParams() { return allParams; }
ComponentIndexDictionaries::Table<ValueLogicGameParam> ComponentIndexDictionaries::ValueParams() { return valueParams; }
ComponentIndexDictionaries::Table<EnumLogicGameParam> ComponentIndexDictionaries::EnumParams() { return enumParams; }
ComponentIndexDictionaries::Table<StringLogicGameParam> ComponentIndexDictionaries::StringParams()
{
    return stringParams;
}
std::span<const std::pair<ObserverType, int>> ComponentIndexDictionaries::Observers() { return observers; }

std::optional<ComponentFieldInfo> ComponentIndexDictionaries::Find(AllTypeParam param) { return FindIn(allParams, param); }
std::optional<ComponentFieldInfo> ComponentIndexDictionaries::Find(ValueLogicGameParam param)
{
    return FindIn(valueParams, param);
}
std::optional<ComponentFieldInfo> ComponentIndexDictionaries::Find(EnumLogicGameParam param)
{
    return FindIn(enumParams, param);
}
std::optional<ComponentFieldInfo> ComponentIndexDictionaries::Find(StringLogicGameParam param)
{
    return FindIn(stringParams, param);
}

} // namespace Vorek::ReactionConditionsEditor
