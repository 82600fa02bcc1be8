#include "GameApplication.h"

#include "Platform/Core/PrintableText.h"
#include "Test/DebugConsole/DebugConsoleCommands.h"
#include "Test/DebugConsole/DebugConsoleScene.h"
#include "Platform/Resources/Resources.h"

#include "Platform/Video/VideoPlayer.h"

#include "ConfigsInstaller.h"
#include "Behaviours/SceneGameBlockerBehaviour.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Behaviours/BootLoaderBehaviour.h"
#include "Behaviours/UIRootBehaviour.h"
#include "Configs/ConfigsLoader.h"
#include "Contexts/Contexts.h"
#include "EcsController.h"
#include "Configs/Views/ViewTemplates.h"
#include "Installers/GameBindings.h"
#include "Installers/GameInstaller.h"
#include "Installers/SceneContextInstaller.h"
#include "Installers/ViewTemplatesInstaller.h"
#include "Constants.h"
#include "Platform/Audio/Headless.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Input/EventSystem.h"
#include "Platform/RemoteConfig/RemoteConfig.h"
#include "Platform/UI/Canvas.h"
#include "Services/Notifications/AndroidNotificationsPlatform.h"
#include "Services/Camera/ScreenToWorldPlaneBehaviour.h"
#include "Services/Pool/PoolManager.h"
#include "Services/SaveLoadService/SaveLoadService.h"
#include "Services/UITextHud/SceneUITextHudAnimator.h"
#include "Services/UITextHud/TextHudObject.h"
#include "Services/UIControl.h"
#include "Services/ViewParentContainerBase.h"
#include "Views/PanelViewTemplates.h"
#include "Views/Syllable/SyllableViewTemplates.h"
#include "Platform/UI/RectTransform.h"
#include "Tools/StoryTranscript.h"

#include <chrono>
#include <iostream>
#include <string>
#include <utility>

namespace Vorek {

using namespace Platform::Engine;

// What outlives one load of the game scene: the content and the view templates it
// was checked against, and the scene's bindings while it is loaded.
struct GameApplication::Services {
    Configs::LoadedContent content;
    std::shared_ptr<Configs::ViewTemplates> viewTemplates;
    std::unique_ptr<Installers::GameBindings> bindings;
};

namespace {

std::uint64_t ClockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The headless middleware has no sound banks: an event it does not know plays until
// it is stopped. The sounds the game makes by itself as one-shots (each a self-
// destructing entity) would then never end, and a long session would keep every tap's
// sound, its entity and its instance. They end as a bank's one-shot does.
constexpr float OneShotSeconds = 1.0f;

void DefineOneShotSounds()
{
    auto headless = std::dynamic_pointer_cast<Platform::Audio::HeadlessAudio>(Platform::Audio::IAudioMiddleware::Current());
    if (!headless) return;
    using Sounds = Constants::SoundEventsMap;
    for (const std::string_view path : {Sounds::EmptyScreenTap, Sounds::MoodPositiveReaction, Sounds::MoodNegativeReaction,
                                        Sounds::LetterAssemble, Sounds::TutorialOffSound})
        headless->DefineEvent(std::string(path), OneShotSeconds);
}

} // namespace

GameApplication::GameApplication(GameOptions options)
{
    // In the running game a video plays out over frame time.
    Vorek::Platform::Video::VideoPlayer::DriveByFrameTime(true);
    EngineSettings settings;
    settings.persistentDataPath = options.dataFolder;
    settings.platform = options.platform;
    settings.systemLanguage = options.systemLanguage;
    settings.randomSeed = options.seed ? *options.seed : ClockSeed();
    settings.clock = std::move(options.clock);
    // Given to the engine as it is built, so that what its preferences say on loading is seen.
    if (options.logToTerminal) {
        settings.logSink = [](LogLevel level, std::string_view text) {
            // Escaped, so that no logged text (a player's, a file's) can drive the terminal.
            (level == LogLevel::Error ? std::cerr : std::cout) << (level == LogLevel::Error ? "[error] " : "[info] ")
                                                               << Platform::Core::PrintableText(text) << "\n";
        };
    }
    engine_ = std::make_unique<Engine>(std::move(settings));
    tweens_ = std::make_unique<Platform::Tween::TweenManager>();
    resources_ = std::make_unique<Platform::Resources::Resources>(options.contentFolder / "Resources");
    DefineOneShotSounds();

    // The content next: the game does not start on content it cannot trust. Views are
    // named in the content by their templates, which the engine's object store keeps:
    // those the game's code defines, and Vorek's clip views that the content describes.
    auto viewTemplates = std::make_shared<Configs::ViewTemplates>();
    Installers::ViewTemplatesInstaller::Install(options.contentFolder, *viewTemplates);
    auto content = Configs::ConfigsLoader(options.contentFolder, viewTemplates).Load();

    // A fresh root for this run of the game.
    Contexts::sharedInstance(std::make_unique<Contexts>());
    contexts_ = &Contexts::sharedInstance();

    services_ = std::make_unique<Services>();
    services_->content = std::move(content);
    services_->viewTemplates = std::move(viewTemplates);
    if (options.touches) touchPlayer_ = std::make_unique<Platform::Input::TouchStreamPlayer>(std::move(*options.touches));
    if (options.transcript || !options.transcriptFile.empty())
        transcript_ = std::make_unique<Tools::StoryTranscript>(contexts(), &scenes_, options.transcriptFile);
    openedFromNotification_ = options.openedFromNotification;
    console_ = options.console;

    scenes_.Register(0, "Boot", [this](Scene& scene) { BuildBootScene(scene); });
    scenes_.Register(1, "Game", [this](Scene& scene) { BuildGameScene(scene); });
    scenes_.LoadScene(0);
}

namespace {

// Logs a step that threw; the caller goes on with the next. Never throws itself.
template <class Step>
void RunLogged(const char* what, Step&& step) noexcept
{
    const auto report = [what](const char* error) noexcept {
        try {
            if (Engine::HasCurrent()) Debug::LogError(std::string(what) + " failed: " + error);
        } catch (...) {
        }
    };
    try {
        step();
    } catch (const std::exception& error) {
        report(error.what());
    } catch (...) {
        report("an exception of unknown type");
    }
}

} // namespace

GameApplication::~GameApplication()
{
    RunLogged("The quit", [this] { Quit(); });
    // The game goes before its engine: the services, the tweens and the run-time
    // objects (whose views refer to the contexts), then the contexts with what they
    // hold (the notifications write what is left), while the engine and its log are
    // still there; the engine goes last, with the members.
    RunLogged("Releasing the game", [this] {
        consoleCommands_.reset();
        transcript_.reset();
        touchPlayer_.reset();
        services_.reset();
        tweens_.reset();
        engine_->objects().Clear();
        resources_.reset();
        if (&Contexts::sharedInstance() == contexts_) Contexts::sharedInstance(nullptr);
        contexts_ = nullptr;
    });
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
    Contexts& root = contexts();
    services_->bindings = std::make_unique<Installers::GameBindings>();
    Installers::GameBindings& bindings = *services_->bindings;
    Installers::GameInstaller installer(scene, root);
    // The event system's object comes first, so that it updates first: the main list
    // reads the pointer records of the frame's touches. It reads nothing at its start.
    installer.InstallEventSystem(bindings);
    // The controller's object comes next, so that it starts before the others: its
    // lists register the services the other objects read at their start.
    SceneObject& controllerObject = scene.CreateObject("EcsController");

    ConfigsInstaller(services_->content).InstallBindings(bindings);
    installer.InstallBindings(bindings);
    // The text HUD before the controller's dependencies: its context-events feature
    // takes the HUD's animator as the screen blocker.
    auto& textHud =
        Vorek::Services::UITextHud::BuildTextHud(scene, root, *bindings.poolManager, *services_->viewTemplates);
    Installers::SceneContextInstaller{.textHud = &textHud}.InstallBindings(bindings);
    // Before the controller starts: its start takes the resume path, which asks the
    // platform for the notification that opened the game.
    if (const std::optional<int> id = std::exchange(openedFromNotification_, std::nullopt)) {
        auto platform = std::dynamic_pointer_cast<AndroidNotificationsPlatform>(bindings.services.notificationsPlatform);
        if (!platform || !platform->Notifications().OpenFromNotification(*id))
            Debug::LogError("Notification " + std::to_string(*id) + " is not shown; the game opens as usual.");
    }

    EcsControllerDependencies dependencies;
    dependencies.contexts = &root;
    dependencies.saveLoadService = bindings.saveLoadService;
    dependencies.configs = bindings.content.configs;
    dependencies.servicesRegisterFactory = [factory = bindings.servicesRegisterFactory](
                                               Contexts& contexts) -> std::unique_ptr<Platform::Ecs::ISystem> {
        return factory->Create(contexts);
    };
    dependencies.viewsRoot = bindings.viewsRoot;
    dependencies.textHudAnimator = bindings.screenBlocker;
    controller_ = &controllerObject.AddPart<EcsController>(std::move(dependencies));

    // The UI root with its canvas; its control service starts once the registry has
    // registered the main camera.
    SceneObject& uiRoot = scene.CreateObject("UIRoot");
    uiRoot.AddPart<Behaviours::UIRootBehaviour>(*root.uI, *root.game);
    auto& canvas = uiRoot.AddPart<Platform::UI::Canvas>();
    uiRoot.AddPart<Platform::Input::GraphicRaycaster>();
    // The text HUD is drawn, and touched, on the UI canvas.
    textHud.transform().SetParent(&uiRoot.transform(), false);
    auto& control = uiRoot.AddPart<Vorek::Services::UIControl>();
    control.canvas = &canvas;
    control.Inject(*root.services);
    // The syllable game's container fills the canvas: a syllable's Position is its
    // place in pixels from the screen's centre, where it is drawn and touched.
    SceneObject& syllables = Objects().CreateChild(uiRoot.transform(), "SyllableGame");
    auto& syllablesRect = syllables.AddPart<Platform::UI::RectTransform>();
    syllablesRect.anchorMin = {0.0f, 0.0f};
    syllablesRect.anchorMax = {1.0f, 1.0f};
    auto& syllablesContainer = syllables.AddPart<Vorek::Services::UIViewContainerScene>();
    syllablesContainer.Id = std::string(Views::Syllable::SyllableViewTemplates::ContainerId);
    control.hierarchyMapData.push_back({syllablesContainer.Id, &syllablesContainer});
    // The full-screen panels' containers: each panel brings its own canvas.
    for (const std::string_view id : {Views::PanelContainers::Questions, Views::PanelContainers::Gallery}) {
        SceneObject& panels = Objects().CreateChild(uiRoot.transform(), std::string(id));
        auto& panelsRect = panels.AddPart<Platform::UI::RectTransform>();
        panelsRect.anchorMin = {0.0f, 0.0f};
        panelsRect.anchorMax = {1.0f, 1.0f};
        auto& panelsContainer = panels.AddPart<Vorek::Services::UIViewContainerScene>();
        panelsContainer.Id = std::string(id);
        control.hierarchyMapData.push_back({panelsContainer.Id, &panelsContainer});
    }

    scene.CreateObject("ScreenToWorldPlane").AddPart<ScreenToWorldPlaneBehaviour>(*root.game, *root.services);

    // The game blocker: its sprite is drawn in the blocker's sorting group.
    SceneObject& blocker = scene.CreateObject("SceneGameBlocker");
    auto& blockerSprite = blocker.AddPart<Platform::Render::SpriteRenderer>();
    blocker.AddPart<Behaviours::SceneGameBlockerBehaviour>(root).spriteRenderer = &blockerSprite;

    if (console_) consoleCommands_ = Test::DebugConsole::BuildDebugConsole(scene, root, bindings);
}

void GameApplication::RunConsoleCommand(std::string_view line)
{
    if (!consoleCommands_) {
        Debug::LogError("The debug console is not in the game scene.");
        return;
    }
    RunLogged("The console command", [&] { consoleCommands_->Run(line); });
}

void GameApplication::Frame(float deltaTime)
{
    if (quit_) return;
    if (deltaTime > kLongestFrame) {
        // The time away: the pause list saves and schedules, the resume judges the
        // notifications, and no timer sees the gap.
        if (!paused_) {
            Pause(true);
            Pause(false);
        }
        deltaTime = 0.0f;
    }
    engine_->time().Advance(deltaTime);
    // The device reports the frame's touches before anything of the frame reads them.
    if (touchPlayer_) touchPlayer_->Step(engine_->input(), static_cast<float>(engine_->time().timeSinceStart()));
    // The remote configuration's ended calls continue on the main thread, before the frame's systems.
    Platform::RemoteConfig::IRemoteConfig::Current()->RunMainThreadContinuations();
    // Resource loads asked for in an earlier frame complete on the main thread, before the frame's systems.
    RunLogged("The resource loads", [this] { resources_->CompleteLoads(); });
    scenes_.Frame(deltaTime);
    if (!tweens_->manualUpdate()) RunLogged("The tweens", [this] { tweens_->Update(engine_->time().deltaTime()); });
    if (transcript_) transcript_->EndFrame();
}

void GameApplication::Pause(bool paused)
{
    if (quit_) return;
    paused_ = paused;
    scenes_.Pause(paused);
}

void GameApplication::Quit()
{
    if (quit_) return;
    quit_ = true;
    // Every step runs, whatever an earlier one did: the save that is on its way is
    // waited for and the preferences are written.
    scenes_.Quit();
    if (transcript_) RunLogged("The transcript", [this] { transcript_->EndFrame(); });
    controller_ = nullptr;
    if (services_->bindings)
        RunLogged("The last save", [this] { services_->bindings->saveLoadService->WaitUntilWritten(); });
    RunLogged("Writing the preferences", [this] { engine_->preferences().Save(); });
}

} // namespace Vorek
