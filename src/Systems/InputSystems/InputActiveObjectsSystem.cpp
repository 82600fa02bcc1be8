/*
 * Takes an input context without keeping it, and answers a call of Execute by throwing to the
 * caller.
 */
#include "Systems/InputSystems/InputActiveObjectsSystem.h"

#include <stdexcept>

namespace Vorek::Systems::InputSystems {

InputActiveObjectsSystem::InputActiveObjectsSystem(InputContext&) {}

void InputActiveObjectsSystem::Execute()
{
    throw std::logic_error("InputActiveObjectsSystem is not implemented.");
}

} // namespace Vorek::Systems::InputSystems
