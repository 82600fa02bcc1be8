#pragma once

// The single instances of the game scene, as the installers bind them: what a
// dependency-injection container would hold. Each installer fills its own members,
// in its own order; the consumers are handed what they need from here. A member
// left empty is a service the game does not have on this machine.

#include "Configs/ConfigsLoader.h"
#include "Services/ServicesRegister.h"

#include <memory>

class Contexts;
class EngineCamera;
class EmulationEngineCamera;
class EngineTransformService;
class IScreenBlocker;
class PoolManager;
class PoolObjectInstantiater;
class IVibrator;

namespace Vorek::Services {
class CoroutineManagerService;
}
namespace Vorek::Services::InputService {
class ExtendedStandaloneInputModule;
}
namespace Vorek::Platform::Input {
class EventSystem;
}
namespace Vorek::Views {
class ViewsRoot;
}
namespace Vorek::Ads {
class RemoteConfigService;
}
namespace Vorek::Services::SaveLoadService {
class SaveLoadService;
}
namespace Vorek::Views::Grades {
class BotRequests;
}
namespace Vorek::Logic::LogicCommandIterator {
class GameLogicCommandsExecutor;
}

namespace Vorek::Installers {

struct GameBindings {
    // ConfigsInstaller: the twenty assets, the aggregate of nineteen, localization.
    Configs::LoadedContent content;

    // GameInstaller: the event system and its input module, on the scene's first
    // object, then the rest in binding order.
    Platform::Input::EventSystem* eventSystem = nullptr;
    Services::InputService::ExtendedStandaloneInputModule* inputModule = nullptr;
    Services::ServicesRegisterServices services;
    PoolManager* poolManager = nullptr;
    std::shared_ptr<PoolObjectInstantiater> poolObjectInstantiater;
    EngineTransformService* transformService = nullptr;
    EmulationEngineCamera* emulationEngineCamera = nullptr;
    std::shared_ptr<Services::SaveLoadService::SaveLoadService> saveLoadService;
    EngineCamera* engineCamera = nullptr;
    Services::CoroutineManagerService* coroutineManager = nullptr;
    // The messaging bot's requests (off unless its settings are in the environment).
    std::shared_ptr<Views::Grades::BotRequests> botRequests;
    std::shared_ptr<Ads::RemoteConfigService> remoteConfigService;
    std::shared_ptr<Logic::LogicCommandIterator::GameLogicCommandsExecutor> gameLogicCommandsExecutor;
    std::shared_ptr<Services::ServicesRegisterFactory> servicesRegisterFactory;
    Contexts* contexts = nullptr;
    Views::ViewsRoot* viewsRoot = nullptr;

    // SceneContextInstaller.
    IScreenBlocker* screenBlocker = nullptr;
};

} // namespace Vorek::Installers
