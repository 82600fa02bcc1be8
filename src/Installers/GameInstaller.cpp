#include "Installers/GameInstaller.h"

#include "Views/IContextsInjectable.h"

#include "ComponentListeners/CameraListener.h"
#include "Contexts/Contexts.h"
#include "Animations/Sequences/HeadPupiliedSequenceView.h"
#include "Installers/GameBindings.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Input/EventSystem.h"
#include "Services/Camera/CameraShaker.h"
#include "Services/Camera/EmulationEngineCamera.h"
#include "Services/Camera/EngineCamera.h"
#include "Services/GraffitiCamera/GraffitiEngineCamera.h"
#include "Services/Camera/EngineTransformService.h"
#include "Services/CoroutineManagerService.h"
#include "Services/Idenifier/GameIdentifierService.h"
#include "Services/Idenifier/HierarchyRegister.h"
#include "Services/InputService/ExtendedStandaloneInputModule.h"
#include "Services/Pool/PoolManager.h"
#include "Services/Pool/PoolObjectInstantiater.h"
#include "Services/Ads/AdsBannerService.h"
#include "Services/RemoteConfig/RemoteConfigService.h"
#include "Services/RoomTransitions/RoomTransitionPostEffect.h"
#include "Services/SaveLoadService/SaveLoadService.h"
#include "Services/UITextHud/PortalTransition.h"
#include "Platform/Notifications/LocalNotificationsBehaviour.h"
#include "Services/Notifications/AndroidNotificationsPlatform.h"
#include "Services/Permissions/AndroidPermissionsService.h"
#include "Services/SyllableGame/SyllableGameService.h"
#include "Services/Vibrator/PlatformVibrator.h"
#include "Views/Grades/BotRequests.h"
#include "Views/Grades/IBotRequestsInjectable.h"
#include "Views/StartMessageView.h"
#include "Views/ViewsRoot.h"

namespace Vorek::Installers {

using Platform::Engine::SceneObject;
using Platform::Engine::SharedPart;

namespace {

// How far in front of the rooms' plane (z 0) the main camera stands. The rooms and
// Vorek's views lie in that plane, and his clip colliders are boxes with depth around
// it: a touch ray must start in front of them to hit them (a ray that starts inside a
// box does not hit it).
constexpr float kMainCameraZ = -10.0f;

// The main camera's object: the camera itself on a child, so that the shaker moves
// the child around the object's own place.
EngineCamera& MakeMainCamera(Platform::Engine::Scene& scene, Contexts& contexts)
{
    SceneObject& object = scene.CreateObject("Main Camera");
    object.transform().position({0.0f, 0.0f, kMainCameraZ});
    SceneObject& lens = scene.CreateObject("Camera");
    lens.transform().SetParent(&object.transform(), false);
    auto& camera = lens.AddPart<Platform::Engine::Camera>();
    auto& shaker = object.AddPart<CameraShaker>();
    shaker.CameraTransform = &lens.transform();
    // Touches pick 2D and 3D colliders through the main camera.
    object.AddPart<Platform::Input::Physics2DRaycaster>().eventCamera = &camera;
    object.AddPart<Platform::Input::PhysicsRaycaster>().eventCamera = &camera;
    // The camera shows the entity's orthographic size (set by room loading, the zoom
    // and the portals).
    object.AddPart<ComponentListeners::CameraListener>().camera = &camera;
    auto& engineCamera = object.AddPart<EngineCamera>(*contexts.game, *contexts.services);
    engineCamera.camera = &camera;
    engineCamera.limiterSize = {2.0f * camera.orthographicSize * camera.aspect(), 2.0f * camera.orthographicSize};
    engineCamera.components = {&shaker};
    return engineCamera;
}

// The inscription camera: it draws the mesh-bound inscriptions, far below the rooms
// so that nothing of them shows in its picture.
void MakeGraffitiCamera(Platform::Engine::Scene& scene, Contexts& contexts)
{
    SceneObject& object = scene.CreateObject("GraffitiCamera");
    object.transform().position({0.0f, -1000.0f, kMainCameraZ});
    auto& camera = object.AddPart<Platform::Engine::Camera>();
    object.AddPart<Services::GraffitiCamera::GraffitiEngineCamera>(*contexts.game, *contexts.services).camera = &camera;
}

} // namespace

void GameInstaller::BindVibrator(Services::ServicesRegisterServices& services)
{
    services.vibrator = Services::Vibrator::CreatePlatformVibrator(Platform::Engine::Engine::Current().platform());
}

void GameInstaller::BindNotifications(Services::ServicesRegisterServices& services) const
{
    Platform::Engine::Engine& engine = Platform::Engine::Engine::Current();
    auto store = std::make_shared<Platform::Notifications::LocalNotifications>(
        engine.persistentDataPath() / std::string(NotificationsFileName), Platform::Notifications::LocalNotifications::Now{},
        &engine.log());
    services.notificationsPlatform = std::make_shared<AndroidNotificationsPlatform>(store);
    scene_.CreateObject("LocalNotifications").AddPart<Platform::Notifications::LocalNotificationsBehaviour>(store);
}

void GameInstaller::BindPermissionService(Services::ServicesRegisterServices& services)
{
    services.permissionsService = std::make_shared<Services::AndroidPermissionsService>();
}

void GameInstaller::InstallEventSystem(GameBindings& bindings) const
{
    SceneObject& object = scene_.CreateObject("EventSystem");
    bindings.eventSystem = &object.AddPart<Platform::Input::EventSystem>();
    bindings.inputModule = &object.AddPart<Services::InputService::ExtendedStandaloneInputModule>();
    bindings.services.inputService = SharedPart<Services::InputService::IInputService>(*bindings.inputModule);
}

void GameInstaller::InstallBindings(GameBindings& bindings) const
{
    Services::ServicesRegisterServices& services = bindings.services;
    services.configs = bindings.content.configs;
    services.localization = bindings.content.localization;

    auto identifier = std::make_shared<GameIdentifierService>();
    services.identifierService = identifier;

    // What injection gives the pool's new objects: the shared contexts to the views
    // that register entities of their own (Vorek's pupilied heads) and to the start
    // messages' views, then the installer's own injection.
    // The bot requests are made further down; the views that send to the bot take them
    // from this holder when the pool makes them.
    auto botHolder = std::make_shared<std::shared_ptr<Views::Grades::BotRequests>>();
    bindings.poolObjectInstantiater = std::make_shared<PoolObjectInstantiater>(
        [&contexts = contexts_, inject = inject_, botHolder](SceneObject& object) {
            static thread_local std::vector<Animations::Sequences::HeadPupiliedSequenceView*> views;
            views.clear();
            object.GetPartsInChildren(views, true);
            for (auto* view : views) view->Inject(contexts);
            static thread_local std::vector<Views::StartMessageView*> messages;
            messages.clear();
            object.GetPartsInChildren(messages, true);
            for (auto* message : messages) message->Inject(contexts);
            static thread_local std::vector<Services::UITextHud::PortalTransition*> portals;
            portals.clear();
            object.GetPartsInChildren(portals, true);
            for (auto* portal : portals) portal->Inject(contexts);
            static thread_local std::vector<Views::IContextsInjectable*> injectables;
            injectables.clear();
            object.GetPartsInChildren(injectables, true);
            for (auto* part : injectables) part->Inject(contexts);
            static thread_local std::vector<Views::Grades::IBotRequestsInjectable*> senders;
            senders.clear();
            object.GetPartsInChildren(senders, true);
            for (auto* part : senders) part->InjectBot(*botHolder);
            if (inject) inject(object);
        });
    bindings.poolManager = &scene_.CreateObject("PoolManager").AddPart<PoolManager>();
    bindings.poolManager->InjectTest(bindings.poolObjectInstantiater);
    services.poolManager = SharedPart<IPoolManager>(*bindings.poolManager);

    SceneObject& transformService = scene_.CreateObject("TransformService");
    SceneObject& scratch = scene_.CreateObject("EmptyTransform");
    scratch.transform().SetParent(&transformService.transform(), false);
    bindings.transformService = &transformService.AddPart<EngineTransformService>();
    bindings.transformService->scratchTransform = &scratch.transform();
    services.emptyTransformService = SharedPart<IEmptyTransformService>(*bindings.transformService);

    SceneObject& emulation = scene_.CreateObject("EngineCameraEmulationService");
    auto& secondary = emulation.AddPart<Platform::Engine::Camera>();
    bindings.emulationEngineCamera = &emulation.AddPart<EmulationEngineCamera>();
    bindings.emulationEngineCamera->secondaryCamera = &secondary;
    services.emulationEngineCamera = SharedPart<IEmulationEngineCamera>(*bindings.emulationEngineCamera);

    auto hierarchyRegister = std::make_shared<HierarchyRegister>();
    hierarchyRegister->SetData(identifier);
    services.hierarchyRegister = hierarchyRegister;

    // The room transition: the one object made from its template; it sets its
    // effects up when it starts.
    SceneObject& roomTransition = scene_.CreateObject("RoomTransitionPostEffect");
    roomTransition.SetRecipe(&Services::RoomTransitions::RoomTransitionPostEffect::Recipe);
    Services::RoomTransitions::RoomTransitionPostEffect::Recipe(roomTransition);
    services.roomTransition = SharedPart<Services::RoomTransitions::IRoomTransition>(
        *roomTransition.GetPart<Services::RoomTransitions::RoomTransitionPostEffect>());

    BindVibrator(services);
    BindNotifications(services);
    BindPermissionService(services);
    bindings.saveLoadService = std::make_shared<Services::SaveLoadService::SaveLoadService>();
    services.saveLoadService = bindings.saveLoadService;

    bindings.engineCamera = &MakeMainCamera(scene_, contexts_);
    services.engineCamera = SharedPart<IEngineCamera>(*bindings.engineCamera);
    MakeGraffitiCamera(scene_, contexts_);
    services.syllableGameService = SharedPart(::SyllableGameService::Create(scene_, bindings.engineCamera));

    bindings.coroutineManager =
        &scene_.CreateObject("CoroutineManagerService").AddPart<Services::CoroutineManagerService>();
    bindings.botRequests = std::make_shared<Views::Grades::BotRequests>(
        Views::Grades::BotSettings::FromEnvironment(), Platform::Engine::Engine::Current().persistentDataPath(),
        [runner = bindings.coroutineManager](Platform::Engine::Routine routine) {
            runner->StartCoroutine(std::move(routine));
        });
    *botHolder = bindings.botRequests;
    bindings.botRequests->ReportSettings();
    bindings.botRequests->RetryKeptFeedback();

    // The installed remote configuration (headless: the data folder's "remote-config.json").
    bindings.remoteConfigService =
        std::make_shared<Ads::RemoteConfigService>(contexts_, Platform::RemoteConfig::IRemoteConfig::Current());
    services.remoteConfigService = bindings.remoteConfigService;
    services.adsBannerService = std::make_shared<Ads::AdsBannerService>(contexts_);

    bindings.gameLogicCommandsExecutor =
        std::make_shared<Logic::LogicCommandIterator::GameLogicCommandsExecutor>(contexts_, *services.configs);
    bindings.servicesRegisterFactory =
        std::make_shared<Services::ServicesRegisterFactory>(services, bindings.gameLogicCommandsExecutor);
    bindings.contexts = &contexts_;

    bindings.viewsRoot = &scene_.CreateObject("ViewsRoot").AddPart<Views::ViewsRoot>();
}

} // namespace Vorek::Installers
