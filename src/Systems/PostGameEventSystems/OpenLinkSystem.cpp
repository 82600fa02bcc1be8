/*
 * Reacts to OpenLink requests, which the collector gathers and Filter checks for the component
 * before its link is read.
 */
#include "Systems/PostGameEventSystems/OpenLinkSystem.h"

#include "Contexts/Contexts.h"
#include "Platform/Engine/Application.h"

namespace Vorek::Systems::PostGameEventSystems {

OpenLinkSystem::OpenLinkSystem(Contexts& contexts)
    : ReactiveSystem(contexts.logicConfig->CreateCollector(LogicConfigMatcher::OpenLink()))
{
}

bool OpenLinkSystem::Filter(LogicConfigEntity& entity) { return entity.hasOpenLink(); }

void OpenLinkSystem::Execute(std::vector<LogicConfigEntity*>& entities)
{
    for (LogicConfigEntity* entity : entities) {
        Platform::Engine::Application::OpenURL(entity->openLink().Link);
        // Comes after the call above, because the link is read from the component this request
        // holds.
        entity->Destroy();
    }
}

} // namespace Vorek::Systems::PostGameEventSystems
