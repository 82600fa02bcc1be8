/*
 * Supplies the values of Constants that are made at run time: two strings, the sound and priority
 * tables, and the link settings. Each lives in a function-local static, built on the first call
 * and then shared by reference, so it does not depend on the order in which source files
 * initialise their globals. The priority getters all go through Lookup, which throws for a value
 * without a row. Only the link settings can change later, because Set assigns through current().
 */
#include "Constants.h"

#include "Components/FieldTypes.h"

#include <cstdlib>
#include <stdexcept>

namespace Vorek {

namespace {

// The error message carries the enum's number and the table's name. An enumerator added without a
// table row still compiles and fails here on its first lookup.
template <class Enum>
int Lookup(const Platform::Core::OrderedMap<Enum, int>& table, Enum value, const char* tableName)
{
    const auto found = table.find(value);
    if (found == table.end())
        throw std::out_of_range(std::string(tableName) + " has no priority for the value " +
                                std::to_string(static_cast<int>(value)));
    return found->second;
}

std::string Environment(const char* name)
{
    // getenv returns null for an unset variable, and building a std::string from null is undefined
    // behaviour.
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

} // namespace

const std::string& Constants::DefaultActionProcessingTag()
{
    static const std::string tag = "defaultProcessingTag";
    return tag;
}

const Platform::Core::OrderedMap<PostfinalSoundType, std::string>& Constants::SoundEventsMap::PostFinalSounds()
{
    // The lambda returns the finished map to the static, so no caller can see a half-filled table.
    static const auto sounds = [] {
        Platform::Core::OrderedMap<PostfinalSoundType, std::string> map;
        map.insert_or_assign(PostfinalSoundType::Release, "event:/Postfinal_Release");
        map.insert_or_assign(PostfinalSoundType::Stagnation, "event:/Postfinal_Stagnation");
        return map;
    }();
    return sounds;
}

const std::string& Constants::Tween::ToxicInscriptionPosition()
{
    static const std::string id = "ToxicInscriptionPosition";
    return id;
}

Constants::Links::Settings& Constants::Links::current()
{
    // The link getters return references into this one object, so a reference kept across a call
    // to Set reads the new text.
    static Settings settings;
    return settings;
}

Constants::Links::Settings Constants::Links::FromEnvironment()
{
    // The fields are filled by position and are all strings, so this order must follow Settings; a
    // swap would still compile.
    return {Environment("VOREK_PRIVACY_POLICY_LINK"), Environment("VOREK_FULL_GAME_LINK"),
            Environment("VOREK_RATE_LINK"), Environment("VOREK_RATE_LINK_IOS")};
}

const Platform::Core::OrderedMap<LogicReactionType, int>& Constants::LogicReactionsPriority::ReactionTypePriority()
{
    static const auto table = [] {
        Platform::Core::OrderedMap<LogicReactionType, int> map;
        map.insert_or_assign(LogicReactionType::Main, 0);
        map.insert_or_assign(LogicReactionType::Additional, 1);
        return map;
    }();
    return table;
}

const Platform::Core::OrderedMap<ScriptGraphPriority, int>&
Constants::LogicReactionsPriority::ScriptGraphPriorityValue()
{
    static const auto table = [] {
        Platform::Core::OrderedMap<ScriptGraphPriority, int> map;
        // Numbers in this table can be negative, so a caller cannot take a result below zero to
        // mean a missing row.
        map.insert_or_assign(ScriptGraphPriority::LowPriority, -10);
        map.insert_or_assign(ScriptGraphPriority::Default, 0);
        map.insert_or_assign(ScriptGraphPriority::HightPriority, 10);
        return map;
    }();
    return table;
}

const Platform::Core::OrderedMap<ScriptGraphUserType, int>&
Constants::LogicReactionsPriority::ScriptGraphUserPriorityValue()
{
    static const auto table = [] {
        Platform::Core::OrderedMap<ScriptGraphUserType, int> map;
        map.insert_or_assign(ScriptGraphUserType::Object, 0);
        map.insert_or_assign(ScriptGraphUserType::Main, 5);
        map.insert_or_assign(ScriptGraphUserType::Root, 10);
        return map;
    }();
    return table;
}

int Constants::LogicReactionsPriority::GetReactionTypePriority(LogicReactionType type)
{
    return Lookup(ReactionTypePriority(), type, "ReactionTypePriority");
}

int Constants::LogicReactionsPriority::GetScriptGraphPriority(ScriptGraphPriority priority)
{
    return Lookup(ScriptGraphPriorityValue(), priority, "ScriptGraphPriorityValue");
}

int Constants::LogicReactionsPriority::GetScriptGraphUserPriority(ScriptGraphUserType userType)
{
    return Lookup(ScriptGraphUserPriorityValue(), userType, "ScriptGraphUserPriorityValue");
}

} // namespace Vorek
