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

template <class T>
std::unique_ptr<IComponent> MakeComponent()
{
    return std::make_unique<T>();
}

// One description per component class, shared by every context that holds it.
template <class T>
inline const ComponentType componentTypeOf{T::className, typeid(T), T::fieldNames, T::savable, &MakeComponent<T>};

// The description a context is built from: its name and, in index order, the
// names and classes of its components.
struct ContextInfo {
    std::string name;
    std::span<const std::string> componentNames;
    std::span<const ComponentType* const> componentTypes;
};

} // namespace Vorek::Platform::Ecs
