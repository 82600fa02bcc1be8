#pragma once

#include "Platform/Ecs/IComponent.h"

namespace Vorek::Services::SaveLoadService {

// Marks the component classes whose objects the save file holds, by class name and
// field names.
struct ISavableComponent : Vorek::Platform::Ecs::IComponent {};

} // namespace Vorek::Services::SaveLoadService
