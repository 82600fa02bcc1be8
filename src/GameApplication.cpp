#include "GameApplication.h"

#include "Behaviours/BootLoaderBehaviour.h"
#include "Behaviours/UIRootBehaviour.h"
#include "Configs/ConfigsLoader.h"
#include "Contexts/Contexts.h"
#include "EcsController.h"
#include "Services/CoroutineManagerService.h"
#include "Services/Idenifier/GameIdentifierService.h"
#include "Services/Idenifier/HierarchyRegister.h"
#include "Services/SaveLoadService/SaveLoadService.h"
#include "Services/ServicesRegister.h"

#include <chrono>
#include <iostream>

namespace Vorek {

using namespace Platform::Engine;

// The single instances the game scene's consumers are given. Services whose
// implementations do not exist yet stay empty and are registered as empty values.
struct GameApplication::Services {
    Configs::LoadedContent content;
    std::shared_ptr<GameIdentifierService> identifier = std::make_shared<GameIdentifierService>();
    std::shared_ptr<HierarchyRegister> hierarchyRegister = std::make_shared<HierarchyRegister>();
    std::shared_ptr<Vorek::Services::SaveLoadService::SaveLoadService> saveLoad =
        std::make_shared<Vorek::Services::SaveLoadService::SaveLoadService>();
};

namespace {

std::uint64_t ClockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

} // namespace

GameApplication::GameApplication(GameOptions options)
{
    // Content first: the game does not start on content it cannot trust.
    auto content = Configs::ConfigsLoader(options.contentFolder).Load();

    EngineSettings settings;
    settings.persistentDataPath = options.dataFolder;
    settings.platform = options.platform;
    settings.systemLanguage = options.systemLanguage;
    settings.randomSeed = options.seed ? *options.seed : ClockSeed();
    settings.clock = std::move(options.clock);
    engine_ = std::make_unique<Engine>(std::move(settings));
    if (options.logToTerminal) {
        engine_->log().SetSink([](LogLevel level, std::string_view text) {
            (level == LogLevel::Error ? std::cerr : std::cout) << (level == LogLevel::Error ? "[error] " : "[info] ")
                                                               << text << "\n";
        });
    }

    // A fresh root for this run of the game.
    Contexts::sharedInstance(std::make_unique<Contexts>());

    services_ = std::make_unique<Services>();
    services_->content = std::move(content);
    services_->hierarchyRegister->SetData(services_->identifier);

    scenes_.Register(0, "Boot", [this](Scene& scene) { BuildBootScene(scene); });
    scenes_.Register(1, "Game", [this](Scene& scene) { BuildGameScene(scene); });
    scenes_.LoadScene(0);
}

GameApplication::~GameApplication()
{
    if (!quit_) Quit();
}

Contexts& GameApplication::contexts() { return Contexts::sharedInstance(); }

void GameApplication::BuildBootScene(Scene& scene)
{
    SceneObject& loader = scene.CreateObject("Loader");
    loader.SetActive(false);
    auto& boot = scene.CreateObject("BootLoader").AddPart<Behaviours::BootLoaderBehaviour>(contexts(), scenes_, loader);
    // The boot scene starts the loading as soon as it is there.
    boot.StartLoading();
}

void GameApplication::BuildGameScene(Scene& scene)
{
    Vorek::Services::ServicesRegisterServices registered;
    registered.configs = services_->content.configs;
    registered.identifierService = services_->identifier;
    registered.hierarchyRegister = services_->hierarchyRegister;
    registered.saveLoadService = services_->saveLoad;
    auto factory = std::make_shared<Vorek::Services::ServicesRegisterFactory>(registered);

    scene.CreateObject("CoroutineManagerService").AddPart<Vorek::Services::CoroutineManagerService>();

    EcsControllerDependencies dependencies;
    dependencies.contexts = &contexts();
    dependencies.saveLoadService = services_->saveLoad;
    dependencies.configs = services_->content.configs;
    dependencies.servicesRegisterFactory = [factory](Contexts& contexts) -> std::unique_ptr<Platform::Ecs::ISystem> {
        return factory->Create(contexts);
    };
    controller_ = &scene.CreateObject("EcsController").AddPart<EcsController>(std::move(dependencies));

    // Starts after the controller, which registers the services it reads.
    Contexts& root = contexts();
    scene.CreateObject("UIRoot").AddPart<Behaviours::UIRootBehaviour>(*root.uI, *root.game);
}

void GameApplication::Frame(float deltaTime)
{
    if (quit_) return;
    engine_->time().Advance(deltaTime);
    scenes_.Frame(deltaTime);
}

void GameApplication::Pause(bool paused)
{
    if (!quit_) scenes_.Pause(paused);
}

void GameApplication::Quit()
{
    if (quit_) return;
    quit_ = true;
    scenes_.Quit();
    controller_ = nullptr;
    services_->saveLoad->WaitUntilWritten();
    engine_->preferences().Save();
}

} // namespace Vorek
