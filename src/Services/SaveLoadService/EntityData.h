#pragma once

#include "Platform/Ecs/IComponent.h"

#include <string>
#include <utility>
#include <vector>

namespace Vorek::Services::SaveLoadService {

// One saved entity: its savable components, in ascending order of their component
// index, and the name of its context. The components stay owned by the entity.
class EntityData {
public:
    EntityData(std::string contextName, std::vector<const Platform::Ecs::IComponent*> components)
        : components(std::move(components)), contextName(std::move(contextName))
    {
    }

    std::vector<const Platform::Ecs::IComponent*> components;
    std::string contextName;
};

} // namespace Vorek::Services::SaveLoadService
