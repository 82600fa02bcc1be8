#pragma once

// Component indices for code that knows a component only by its class: the save
// file names classes, never indices, and a few generic routines take a class.

#include "Platform/Ecs/IComponent.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace Vorek::EcsExtentions {

// What is known at run time of one context's generated component-index lookup.
struct ComponentsLookupInfo {
    // The lookup's class name, such as "GameComponentsLookup".
    std::string_view name;
    std::span<const std::string> componentNames;
    std::span<const ::Vorek::Platform::Ecs::ComponentType* const> componentTypes;
};

// An unknown context name, or a class that is not a component of the context. The
// message names both.
class ComponentIndexException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// Per lookup, class to index, built from the lookup's componentTypes on first use.
class ComponentIndices {
public:
    static int GetComponentIndexByType(const ComponentsLookupInfo& lookupClassType, std::type_index componentType);
    template <class TComponent>
    static int GetComponentIndexByType(const ComponentsLookupInfo& lookupClassType)
    {
        return GetComponentIndexByType(lookupClassType, typeid(TComponent));
    }
    // By the component class's name, as the save file stores it ("PositionComponent").
    static int GetComponentIndexByName(const ComponentsLookupInfo& lookupClassType, std::string_view className);
};

// The seven contexts' lookups by context name: "Calculations", "Game", "Input",
// "RoomsConfig", "LogicConfig", "Services", "UI".
class ComponentIndicesMap {
public:
    // Empty for a name that is not one of the seven.
    static std::span<const std::string> GetComponentNamesForContext(std::string_view contextName);
    // Null for a name that is not one of the seven.
    static const ComponentsLookupInfo* GetLookupForContext(std::string_view contextName);

    // Fail with ComponentIndexException for an unknown context or a class that is not
    // a component of it.
    static int GetComponentIndex(std::string_view contextName, std::type_index componentType);
    static int GetComponentIndex(std::string_view contextName, std::string_view className);
    template <class TComponent>
    static int GetComponentIndex(std::string_view contextName)
    {
        return GetComponentIndex(contextName, std::type_index(typeid(TComponent)));
    }
};

} // namespace Vorek::EcsExtentions
