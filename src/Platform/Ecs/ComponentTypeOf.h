#pragma once

#include "Platform/Ecs/IComponent.h"

#include <memory>
#include <typeinfo>

namespace Vorek::Platform::Ecs {

template <class T>
std::unique_ptr<IComponent> MakeComponent()
{
    return std::make_unique<T>();
}

// The description of a component class (declared in IComponent.h). Making it
// instantiates the class's construction, so a file that only lists descriptions
// includes IComponent.h alone.
template <class T>
const ComponentType ComponentTypeOf<T>::description{T::className, typeid(T), T::fieldNames, T::savable,
                                                   &MakeComponent<T>};

} // namespace Vorek::Platform::Ecs
