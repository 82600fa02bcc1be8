/*
 * Translates a context name and a component class into the integer index that the context's
 * generated lookup gives the class. A call first resolves the context name to a lookup
 * description, then searches a hash table kept for that description. Both stages are built on
 * demand into function-local statics and stay for the rest of the program. An unknown context
 * gives an empty or null result from the two plain getters, but an exception from the index
 * functions.
 */
#include "EcsExtentions/ComponentIndicesMap.h"

#include "Calculations/CalculationsComponentsLookup.h"
#include "Game/GameComponentsLookup.h"
#include "Input/InputComponentsLookup.h"
#include "LogicConfig/LogicConfigComponentsLookup.h"
#include "Platform/Core/OrderedMap.h"
#include "Platform/Core/TypeNames.h"
#include "RoomsConfig/RoomsConfigComponentsLookup.h"
#include "Services/ServicesComponentsLookup.h"
#include "UI/UIComponentsLookup.h"

#include <cstddef>
#include <memory>
#include <unordered_map>

namespace Vorek::EcsExtentions {

namespace {

template <class TLookup>
ComponentsLookupInfo Describe(std::string_view name)
{
    // The spans refer to the lookup's own static tables, so nothing is copied here and the
    // description is valid only as long as those tables are.
    return {name, TLookup::componentNames, TLookup::componentTypes};
}

struct ContextMaps {
    Platform::Core::OrderedMap<std::string, const ComponentsLookupInfo*> lookups;
    Platform::Core::OrderedMap<std::string, std::span<const std::string>> names;
};

// Built on first use, so that nothing depends on the order in which the generated
// tables are initialised.
const ContextMaps& Maps()
{
    using Info = const ComponentsLookupInfo;
    // These descriptions are static because ContextMaps stores pointers to them and IndicesOf uses
    // their addresses as cache keys; automatic variables would leave both dangling.
    static Info calculations = Describe<CalculationsComponentsLookup>("CalculationsComponentsLookup");
    static Info game = Describe<GameComponentsLookup>("GameComponentsLookup");
    static Info input = Describe<InputComponentsLookup>("InputComponentsLookup");
    static Info roomsConfig = Describe<RoomsConfigComponentsLookup>("RoomsConfigComponentsLookup");
    static Info logicConfig = Describe<LogicConfigComponentsLookup>("LogicConfigComponentsLookup");
    static Info services = Describe<ServicesComponentsLookup>("ServicesComponentsLookup");
    static Info uI = Describe<UIComponentsLookup>("UIComponentsLookup");
    // The lambda needs no captures, since the descriptions are statics, and it runs once, after
    // they have been initialised above.
    static const ContextMaps maps = [] {
        ContextMaps built;
        const std::pair<const char*, const ComponentsLookupInfo*> entries[] = {
            {"Calculations", &calculations}, {"Game", &game},         {"Input", &input}, {"RoomsConfig", &roomsConfig},
            {"LogicConfig", &logicConfig},   {"Services", &services}, {"UI", &uI},
        };
        for (const auto& [contextName, lookup] : entries) {
            built.lookups.insert_or_assign(contextName, lookup);
            built.names.insert_or_assign(contextName, lookup->componentNames);
        }
        return built;
    }();
    return maps;
}

struct ClassIndices {
    std::unordered_map<std::type_index, int> byType;
    std::unordered_map<std::string_view, int> byName;
};

// Returns the class tables of a lookup, filling them the first time its address is seen. The key
// is the address and not the name, so a description passed in must keep its address for as long as
// the cache is used. The returned reference survives later insertions, because unordered_map does
// not move its elements when it grows.
const ClassIndices& IndicesOf(const ComponentsLookupInfo& lookup)
{
    static std::unordered_map<const ComponentsLookupInfo*, ClassIndices> cache;
    auto [at, inserted] = cache.try_emplace(&lookup);
    if (inserted) {
        // The position in componentTypes is the index: the class at position 3 is stored with 3 in
        // both tables. If a type or name occurred twice, emplace would keep the first position.
        // The byName keys are views, so the class names must outlive the cache.
        for (std::size_t i = 0; i < lookup.componentTypes.size(); ++i) {
            const Platform::Ecs::ComponentType& type = *lookup.componentTypes[i];
            at->second.byType.emplace(type.type, static_cast<int>(i));
            at->second.byName.emplace(type.className, static_cast<int>(i));
        }
    }
    return at->second;
}

// The readable name of a class, for messages.
std::string DisplayName(std::type_index type) { return Platform::Core::FullTypeName(type.name()); }

[[noreturn]] void ThrowNotAMember(const ComponentsLookupInfo& lookup, std::string_view className)
{
    throw ComponentIndexException("Component class '" + std::string(className) + "' is not a component of " +
                                  std::string(lookup.name) + ".");
}

// The class name takes no part in the search; it is passed only so that the exception can name
// both halves of the failed request.
const ComponentsLookupInfo& LookupOrThrow(std::string_view contextName, std::string_view className)
{
    const ComponentsLookupInfo* lookup = ComponentIndicesMap::GetLookupForContext(contextName);
    if (lookup == nullptr)
        throw ComponentIndexException("No context named '" + std::string(contextName) +
                                      "' to look up component class '" + std::string(className) + "' in.");
    return *lookup;
}

} // namespace

int ComponentIndices::GetComponentIndexByType(const ComponentsLookupInfo& lookupClassType,
                                              std::type_index componentType)
{
    const auto& byType = IndicesOf(lookupClassType).byType;
    const auto found = byType.find(componentType);
    // ThrowNotAMember does not return, so the dereference below is reached only with a valid
    // iterator.
    if (found == byType.end()) ThrowNotAMember(lookupClassType, DisplayName(componentType));
    return found->second;
}

int ComponentIndices::GetComponentIndexByName(const ComponentsLookupInfo& lookupClassType, std::string_view className)
{
    const auto& byName = IndicesOf(lookupClassType).byName;
    const auto found = byName.find(className);
    if (found == byName.end()) ThrowNotAMember(lookupClassType, className);
    return found->second;
}

std::span<const std::string> ComponentIndicesMap::GetComponentNamesForContext(std::string_view contextName)
{
    const auto& names = Maps().names;
    const auto found = names.find(std::string(contextName));
    return found == names.end() ? std::span<const std::string>{} : found->second;
}

const ComponentsLookupInfo* ComponentIndicesMap::GetLookupForContext(std::string_view contextName)
{
    const auto& lookups = Maps().lookups;
    const auto found = lookups.find(std::string(contextName));
    return found == lookups.end() ? nullptr : found->second;
}

int ComponentIndicesMap::GetComponentIndex(std::string_view contextName, std::type_index componentType)
{
    // The readable name is built on every call, even a successful one, because LookupOrThrow takes
    // it for its message.
    const ComponentsLookupInfo& lookup = LookupOrThrow(contextName, DisplayName(componentType));
    return ComponentIndices::GetComponentIndexByType(lookup, componentType);
}

int ComponentIndicesMap::GetComponentIndex(std::string_view contextName, std::string_view className)
{
    return ComponentIndices::GetComponentIndexByName(LookupOrThrow(contextName, className), className);
}

} // namespace Vorek::EcsExtentions
