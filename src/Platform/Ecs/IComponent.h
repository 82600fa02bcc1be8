#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <typeindex>
#include <vector>

namespace Vorek::Platform::Ecs {

// Marker of every component class. Components are plain records owned by their
// context: they are created through an entity's component pool and recycled,
// never freed while the context lives.
struct IComponent {
    virtual ~IComponent() = default;
};

// What the layer knows of one component class: its declared name, its run-time
// type, its fields by name in declaration order, whether it reaches the save file,
// and how to make a fresh instance (with the class's starting values).
struct ComponentType {
    std::string_view className;
    std::type_index type;
    std::span<const std::string_view> fieldNames;
    bool savable;
    std::unique_ptr<IComponent> (*create)();
};

// One description per component class, shared by every context that holds it.
// Declared here so that a catalogue can list the descriptions by address without
// building every class; the definition is in ComponentTypeOf.h, and the generated
// entity sources instantiate it once per class.
template <class T>
struct ComponentTypeOf {
    static const ComponentType description;
};

template <class T>
inline constexpr const ComponentType& componentTypeOf = ComponentTypeOf<T>::description;

// The description a context is built from: its name and, in index order, the
// names and classes of its components.
struct ContextInfo {
    std::string name;
    std::span<const std::string> componentNames;
    std::span<const ComponentType* const> componentTypes;
};

} // namespace Vorek::Platform::Ecs
