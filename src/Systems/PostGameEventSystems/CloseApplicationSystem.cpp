/*
 * Handles the collected close requests one by one, choosing the way to leave the screen by
 * platform. An exception from the Android call is caught inside the loop, so it cannot keep later
 * requests from being handled.
 */
#include "Systems/PostGameEventSystems/CloseApplicationSystem.h"

#include "Contexts/Contexts.h"
#include "Platform/Android/AndroidRuntime.h"
#include "Platform/Engine/Application.h"

#include <exception>

namespace Vorek::Systems::PostGameEventSystems {

CloseApplicationSystem::CloseApplicationSystem(Contexts& contexts)
    : ReactiveSystem(contexts.logicConfig->CreateCollector(LogicConfigMatcher::CloseApplication()))
{
}

bool CloseApplicationSystem::Filter(LogicConfigEntity& entity) { return entity.isCloseApplication(); }

void CloseApplicationSystem::Execute(std::vector<LogicConfigEntity*>& entities)
{
    using Platform::Engine::Application;
    using Platform::Engine::RuntimePlatform;
    for (LogicConfigEntity* entity : entities) {
        // Destroyed before the platform is called, so a call that throws leaves no request behind;
        // the entity is not touched afterwards.
        entity->Destroy();
        if (Application::platform() == RuntimePlatform::IPhone) {
            Application::Quit();
            continue;
        }
        try {
            Platform::Android::AndroidRuntime::currentActivity().moveTaskToBack(true);
        } catch (const std::exception& exception) {
            Platform::Engine::Debug::LogError(exception.what());
        }
    }
}

} // namespace Vorek::Systems::PostGameEventSystems
