#pragma once

#include "Platform/Ecs/IComponent.h"

#include <span>
#include <string_view>

namespace Vorek::Services::SaveLoadService {

// One saved entity: its savable components, in ascending order of their component
// index, and the name of its context. It points at what the state collection holds:
// the components stay owned by the entity, the name by the context.
class EntityData {
public:
    EntityData(std::string_view contextName, std::span<const Platform::Ecs::IComponent* const> components)
        : components(components), contextName(contextName)
    {
    }

    std::span<const Platform::Ecs::IComponent* const> components;
    std::string_view contextName;
};

} // namespace Vorek::Services::SaveLoadService
