/*
 * Builds the game's systems into two lists and drives them from the application's lifecycle calls.
 * The main list is executed and cleaned up on each Update; the pause list runs only when
 * OnApplicationPause is called, which Start and OnApplicationQuit also do. Both lists work on the
 * same contexts, and the pause flag written to the game context is how a pause or resume reaches
 * the systems. Start has to come first: until then the other calls find no lists and do nothing.
 */
#include "EcsController.h"

#include "Animations/Sequences/ChangePupilsPositionSystem.h"
#include "Animations/Sequences/VorekInitializeSystem.h"
#include "Animations/Sequences/VorekSequencesFeature.h"
#include "Events/GameEventSystems.h"
#include "Metrics/MetricsSystems.h"
#include "Services/SaveLoadService/ISaveLoadService.h"
#include "Systems/AnimationSystems/ChangeViewSystem.h"
#include "Systems/AnimationSystems/PushDestroyedViewsToPoolSystem.h"
#include "Systems/AdsSystems/AdsFeature.h"
#include "Systems/ApplicationPauseSystems/ApplicationPauseSystems.h"
#include "Systems/ApplicationPauseSystems/CloseDiarySystem.h"
#include "Systems/ApplicationPauseSystems/StartMessages/StartMessageExecutor.h"
#include "Systems/CameraControlSystems/BindEntityPositionToCameraSystem.h"
#include "Systems/CameraControlSystems/CalculateScaleSizeAnchorsSystem.h"
#include "Systems/CameraControlSystems/CameraControlFeature.h"
#include "Systems/AudioSystems/AudioSoundFeature.h"
#include "Systems/AudioSystems/SoundFeature.h"
#include "Systems/CleanupSystems/CleanupSystems.h"
#include "Systems/CustomEventListeners/CustomEventListeners.h"
#include "Systems/InitializeContextEventsFeature.h"
#include "Systems/InputSystems/InputFeature.h"
#include "Systems/ReactionSystems/ReactionsFeature.h"
#include "Configs/Configs.h"
#include "Systems/LoadPoolObjSampleFromCommonViewsSystem.h"
#include "Systems/LoadViewSystem.h"
#include "Systems/LogicSystems/GameLogicCommandExecutorSystem.h"
#include "Systems/MoveToSystem.h"
#include "Systems/PostGameEventSystems/PostGameEventSystems.h"
#include "Systems/Timers/TimersFeature.h"
#include "Systems/WaitForRestartSystemInitialize.h"
#include "Views/ViewsRoot.h"
#include "Systems/ClearDataOnInitSystem.h"
#include "Systems/InitializeMigrationsSystem.h"
#include "Systems/InitializeSettingsSystem.h"
#include "Systems/LoadMainStateSystem.h"
#include "Systems/LogicSystems/MoodSystem/InitializeMoodShudulerSystem.h"
#include "Systems/GraffitiLogicSystems/GraffitiLogicFeature.h"
#include "Systems/RoomGraffitiSystems/PartialGraffitiSystems.h"
#include "Systems/VideoSystems/FaceFlashes/FaceFlashesSystems.h"
#include "Systems/RoomSystems/ColorMapSystem.h"
#include "Systems/RoomSystems/RoomsFeature.h"
#include "Systems/RoomSystems/SwitchRoomTransitionDeltaCalculator.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Systems/UISystems/UISystemsFeature.h"
#include "Systems/ZoomFrame/ZoomFrameSystems.h"
#include "Systems/SortingLayerGroups/SortingLayerGroupsFeature.h"
#include "Systems/PostInitializeSystems/PostInitializeSystems.h"
#include "Systems/SaveOnTimerSystem.h"

// The contexts pointer is dereferenced without a null check, so it must be set. Members initialise
// in the order the class declares them, not the order written here, so contexts should stay
// declared ahead of dependencies_, which takes over the moved argument.
EcsController::EcsController(EcsControllerDependencies dependencies)
    : contexts(*dependencies.contexts), dependencies_(std::move(dependencies))
{
}

// Only constructs the list; Start initialises it afterwards. The Add calls fix the order of the
// systems, so moving a line is a change of behaviour and not of layout. The views root, the
// configs and the save service are dereferenced unchecked while building, so they must be in place
// before Start.
std::unique_ptr<Feature> EcsController::BuildMainList()
{
    auto main = std::make_unique<Feature>("Main");
    auto& c = contexts;
    Vorek::Views::ViewsRoot& viewsRoot = *dependencies_.viewsRoot;
    const Vorek::Configs::Configs& configs = *dependencies_.configs;
    main->Add<Vorek::Metrics::InitializeMetrics>(c);
    main->Add<Vorek::Systems::ClearDataOnInitSystem>();
    main->Add<Vorek::Systems::LoadMainStateSystem>(c, *dependencies_.saveLoadService);
    main->Add<Vorek::Systems::InitializeSettingsSystem>(c);
    main->Add<Vorek::Systems::InitializeMigrationsSystem>(c);
    // The factory is called here, while the list is being built, so it runs before Initialize has
    // reached any system, even those added above it. Only the system it returns takes part in the
    // later Initialize and Execute calls.
    main->Add(dependencies_.servicesRegisterFactory(c));
    main->Add<Vorek::Systems::WaitForRestartSystemInitialize>(c);
    main->Add<Vorek::Systems::InitializeContextEventsFeature>(c, dependencies_.textHudAnimator);
    main->Add<Vorek::Systems::LogicSystems::MoodSystem::InitializeMoodShudulerSystem>(c);
    main->Add<Vorek::Systems::TimersFeature>(c);
    main->Add<Vorek::Systems::InputSystems::InputFeature>(c);
    main->Add<Vorek::Systems::ApplicationPauseSystems::StartMessages::StartMessageExecutor>(c);
    main->Add<Vorek::Systems::ReactionSystems::ReactionsFeature>(c, *dependencies_.configs->ReactionsConfig,
                                                                *dependencies_.configs->ReactionsLogicConfig);
    main->Add<GraffitiLogicFeature>(c);
    main->Add<Vorek::Systems::MoveToSystem>(c);
    main->Add<Vorek::Systems::ApplicationPauseSystems::CloseDiarySystem>(c);
    main->Add<Vorek::Systems::ZoomFrameInteractSystem>(c);
    main->Add<Vorek::Systems::ZoomFrameActivator>(c);
    main->Add<Vorek::Systems::ZoomFrameCompleteSystem>(c);
    main->Add<Vorek::Systems::LogicSystems::GameLogicCommandExecutorSystem>(*c.services);
    main->Add<Vorek::Systems::LogicSystems::GameLogicCommandsChainCleanupSystems>(*c.logicConfig);
    main->Add<Vorek::Systems::RoomGraffitiSystems::PartialGraffitiViewSystem>(c);
    // RoomsConfig goes in as a raw pointer and GraffitiImages as a reference. Neither passes on
    // ownership, so the configs held in dependencies_ must outlive anything that keeps them.
    main->Add<Vorek::Systems::RoomSystems::RoomsFeature>(c, configs.RoomsConfig.get(), *configs.GraffitiImages);
    main->Add<Vorek::Systems::CameraControlSystems::CameraControlFeature>(c, configs.RoomsConfig.get());
    main->Add<Vorek::Animations::Sequences::VorekInitializeSystem>(c, *configs.BodyPartsConfig,
                                                               *configs.ReactionsLogicConfig);
    main->Add<FaceFlashesFeature>(c);
    // During a room switch into Vorek's room his clips are drawn at the next room's place.
    main->Add<Vorek::Animations::Sequences::VorekSequencesFeature>(
        c, *configs.VorekSequencesConfig, *configs.RoomsConfig,
        [rooms = configs.RoomsConfig.get()](const SwitchToDirectionTransitionComponent& transition) {
            // rooms is a captured raw pointer, and the lookup is made on each call of the lambda,
            // so the rooms config has to stay alive as long as the feature can call it.
            const Vorek::Configs::RoomConfig* next = rooms->GetRoomConfig(transition.NextRoom);
            const Vorek::Configs::RoomConfig* prev = rooms->GetRoomConfig(transition.PrevRoom);
            // The calculator takes both rooms by reference, so an unknown room on either side
            // gives a default vector instead of a computed place.
            if (next == nullptr || prev == nullptr) return Vorek::Platform::Engine::Vector3{};
            // The next room comes before the previous one. Both have the same type, so swapping
            // them would compile and give the wrong place.
            return Vorek::Systems::RoomSystems::SwitchRoomTransitionDeltaCalculator::GetNextRoomNullPoint(
                *next, *prev, transition.Value);
        });
    main->Add<Vorek::Systems::AudioSystems::SoundFeature>(c);
    main->Add<Vorek::Systems::AudioSystems::AudioSoundFeature>(c);
    main->Add<Vorek::Systems::UISystems::UISystemsFeature>(c, configs.TutorialPointerViews.get(), configs.RoomsConfig.get());
    main->Add<Vorek::Systems::LoadPoolObjSampleFromCommonViewsSystem>(c);
    main->Add<Vorek::Systems::LoadViewSystem>(*c.game, *c.services, viewsRoot);
    main->Add<Vorek::Systems::AnimationSystems::PushDestroyedViewsToPoolSystem>(*c.game, *c.services);
    main->Add<Vorek::Systems::AnimationSystems::ChangeViewSystem>(c, viewsRoot);
    main->Add<Vorek::Animations::Sequences::ChangePupilsPositionSystem>(c);
    main->Add<Vorek::Systems::AdsSystems::AdsFeature>(c);
    main->Add<Vorek::Systems::CleanupSystems>(c);
    main->Add<Vorek::Systems::SortingLayerGroups::SortingLayerGroupsFeature>(c);
    main->Add<Vorek::Systems::CameraControlSystems::BindEntityPositionToCameraSystem>(c);
    main->Add<Vorek::Systems::CameraControlSystems::CalculateScaleSizeAnchorsSystem>(c);
    main->Add<Vorek::Systems::RoomSystems::ColorMapSystem>(c, *configs.ColorMapsConfig);
    main->Add<CustomEventListeners>(c);
    main->Add<GameEventSystems>(c);
    main->Add<Vorek::Systems::PostGameEventSystems::PostGameEventSystems>(c);
    main->Add<Vorek::Systems::PostInitializeSystems::PostInitializeSystems>(c);
    main->Add<Vorek::Metrics::MetricsSystem>(c);
    main->Add<SaveOnTimerSystem>(c);
    return main;
}

// Call it once, as it builds new lists each time. The main list is initialised before the pause
// list, so the first pause run, at the end of this method, finds both lists ready.
void EcsController::Start()
{
    systems_ = BuildMainList();
    applicationPauseSystems_ = std::make_unique<Feature>("Pause");
    applicationPauseSystems_->Add<Vorek::Systems::ApplicationPauseSystems::ApplicationPauseSystems>(contexts);
    systems_->Initialize();
    applicationPauseSystems_->Initialize();
    // The game starts as if it had just been resumed.
    OnApplicationPause(false);
}

void EcsController::Update()
{
    if (!systems_) return;
    systems_->Execute();
    // Cleanup starts only after the whole list has executed, so what it removes is still there for
    // the last system of the frame.
    systems_->Cleanup();
}

void EcsController::OnApplicationPause(bool paused)
{
    // A pause that arrives before Start is not remembered: the flag stays unwritten, and Start
    // then sets it to false.
    if (!applicationPauseSystems_) return;
    // The flag is written before the pause systems execute, so they read the new state and not the
    // previous one.
    contexts.game->ReplaceApplicationPauseState(paused);
    applicationPauseSystems_->Execute();
    applicationPauseSystems_->Cleanup();
}

// Quitting takes the same path as going into the background, so work that must happen before the
// game ends belongs in the pause systems, acting on a true flag. TearDown is not part of this
// step; it waits for OnDestroy.
void EcsController::OnApplicationQuit() { OnApplicationPause(true); }

// TearDown goes to the main list, so a system that relies on it belongs there. The list is kept
// afterwards and Update checks only that it exists, so Update must not be called again after this.
// Without an earlier Start there is nothing to tear down.
void EcsController::OnDestroy()
{
    if (systems_) systems_->TearDown();
}
