#pragma once

#include "Feature.h"
#include "Services/ServicesComponents.h"

#include <memory>

class Contexts;

namespace Vorek::Services {

// The service objects the registry puts into the services context, in the order of
// the registry's constructor. Each is held by the `Value` of its unique component
// (named beside it); a member left empty is registered as an empty value, and its
// consumers fail when they use it.
struct ServicesRegisterServices {
    decltype(::ConfigsServiceComponent::Value) configs;                    // ConfigsService
    decltype(::Pool::Value) poolManager;                                   // Pool
    // Identifier; its data container is the same object, seen as a container.
    decltype(::Identifier::Value) identifierService;
    decltype(::TransformService::Value) emptyTransformService;             // TransformService
    decltype(::HierarchyRegisterComponent::Value) hierarchyRegister;       // HierarchyRegister
    decltype(::EngineCameraEmulationService::Value) emulationEngineCamera; // EngineCameraEmulationService
    decltype(::RoomTransitionComponent::Value) roomTransition;             // RoomTransition
    decltype(::InputServiceComponent::Value) inputService;                 // InputService
    decltype(::LocalizationComponent::Value) localization;                 // Localization
    decltype(::VibratorComponent::Value) vibrator;                         // Vibrator
    decltype(::NotificationsService::Value) notificationsPlatform;         // NotificationsService
    decltype(::SaveLoadServiceComponent::Value) saveLoadService;           // SaveLoadService
    decltype(::SyllableGameServiceComponent::Value) syllableGameService;   // SyllableGameService
    decltype(::EngineMainCameraComponent::Value) engineCamera;             // EngineMainCamera
    decltype(::PermissionServiceComponent::Value) permissionsService;      // PermissionService
    decltype(::RemoteConfigServiceComponent::Value) remoteConfigService;   // RemoteConfigService
    decltype(::AdsBannerServiceComponent::Value) adsBannerService;         // AdsBannerService
};

using GameLogicCommandsExecutorPtr = decltype(::GameLogicCommandsExecutorComponent::Value);

// Puts the services into the services context during Initialize, one initialize
// system per service, in this order:
//   EngineMainCamera, ConfigsService, Pool, Identifier (saved), TransformService,
//   HierarchyRegister, EngineCameraEmulationService, RoomTransition, InputService,
//   Localization, GameLogicCommandsExecutor, Vibrator, NotificationsService,
//   SaveLoadService, SyllableGameService, PermissionService, RemoteConfigService,
//   AdsBannerService.
// Every registration replaces a component that some entity already holds. The
// Identifier entity is flagged SavableEntity; when the save brought one, the new
// identifier service takes over its counters.
class ServicesRegister final : public Feature {
public:
    // The logic command executor is handed in by whoever builds the main list; an
    // empty one is registered as an empty value like any other service.
    ServicesRegister(Contexts& contexts, ServicesRegisterServices services,
                     GameLogicCommandsExecutorPtr gameLogicCommandsExecutor = nullptr);
};

// Builds the registry from the Contexts, with the services it was given once.
class ServicesRegisterFactory {
public:
    explicit ServicesRegisterFactory(ServicesRegisterServices services,
                                     GameLogicCommandsExecutorPtr gameLogicCommandsExecutor = nullptr);

    std::unique_ptr<ServicesRegister> Create(Contexts& contexts) const;

private:
    ServicesRegisterServices services_;
    GameLogicCommandsExecutorPtr gameLogicCommandsExecutor_;
};

} // namespace Vorek::Services
