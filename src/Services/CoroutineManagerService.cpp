/*
 * Feeds the engine's frame time to the routine runner on each Update.
 */
#include "Services/CoroutineManagerService.h"

#include "Platform/Engine/Engine.h"

namespace Vorek::Services {

void CoroutineManagerService::Update() { routines_.Step(Platform::Engine::Engine::Current().time().deltaTime()); }

} // namespace Vorek::Services
