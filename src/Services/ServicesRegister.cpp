/*
 * Turns a set of service objects into a feature with one registration system per service. The
 * constructor replaces no component itself: it gives each system a service pointer and a lambda,
 * and the lambda puts the pointer into the services context when the system runs. The order of the
 * Add calls is therefore the order of registration. The lambdas hold references to the contexts,
 * which must outlive the feature.
 */
#include "Services/ServicesRegister.h"

#include "Configs/Localization/Localization.h"
#include "Contexts/Contexts.h"
#include "Services/Idenifier/IIdentifierService.h"
#include "Services/RegisterSerializableService.h"
#include "Services/RegisterServiceSystem.h"
#include "Services/SaveLoadService/ISerializationDataContainer.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace Vorek::Services {

namespace {

template <class TPointer>
using Pointee = typename TPointer::element_type;

using IdentifierServicePtr = decltype(::Identifier::Value);
using DataContainerPtr = decltype(::Identifier::DataContainerValue);

// TPointer is deduced from the argument, and Pointee takes the service type from it, so a call
// names neither. The pointer is taken by value and moved on, which leaves the system holding its
// own share of the service.
template <class TPointer, class TReplace>
void AddPlain(Feature& feature, TPointer service, TReplace replace)
{
    feature.Add<RegisterServiceSystem<Pointee<TPointer>>>(std::move(service), std::move(replace));
}

} // namespace

ServicesRegister::ServicesRegister(Contexts& contexts, ServicesRegisterServices services,
                                   GameLogicCommandsExecutorPtr gameLogicCommandsExecutor)
    : Feature("ServicesRegister")
{
    // The lambdas below capture this reference. It is bound to the services context itself and not
    // to a local, so they can still use it after the constructor has returned.
    ServicesContext& context = *contexts.services;

    AddPlain(*this, std::move(services.engineCamera), [&context](const auto& s) { context.ReplaceEngineMainCamera(s); });
    AddPlain(*this, std::move(services.configs), [&context](const auto& s) { context.ReplaceConfigsService(s); });
    AddPlain(*this, std::move(services.poolManager), [&context](const auto& s) { context.ReplacePool(s); });

    // The identifier service is its own data container.
    IdentifierServicePtr identifierService = std::move(services.identifierService);
    // Has to come before the moves below, which empty identifierService. Both pointers then share
    // ownership of one object. The cast yields null when the service is empty or does not
    // implement the container interface, and that null is passed on as the container.
    DataContainerPtr identifierDataContainer = std::dynamic_pointer_cast<Pointee<DataContainerPtr>>(identifierService);
    // Unlike the plain services, this one also gets a lambda that finds the component's entity.
    // The lookup happens when the lambda is called, not while the feature is being built.
    Add<RegisterSerializableService<Pointee<IdentifierServicePtr>, Pointee<DataContainerPtr>, ServicesEntity,
                                    ::Identifier>>(
        std::move(identifierService), std::move(identifierDataContainer),
        [&context](const IdentifierServicePtr& service, const DataContainerPtr& container) {
            context.ReplaceIdentifier(service, container);
        },
        [&context] { return context.identifierEntity(); });

    AddPlain(*this, std::move(services.emptyTransformService),
             [&context](const auto& s) { context.ReplaceTransformService(s); });
    AddPlain(*this, std::move(services.hierarchyRegister),
             [&context](const auto& s) { context.ReplaceHierarchyRegister(s); });
    AddPlain(*this, std::move(services.emulationEngineCamera),
             [&context](const auto& s) { context.ReplaceEngineCameraEmulationService(s); });
    AddPlain(*this, std::move(services.roomTransition), [&context](const auto& s) { context.ReplaceRoomTransition(s); });
    AddPlain(*this, std::move(services.inputService), [&context](const auto& s) { context.ReplaceInputService(s); });
    // The localization asset reads the player's gender from the game context.
    AddPlain(*this, std::move(services.localization), [&context, &contexts](const auto& s) {
        // The cast gives null for an empty pointer or another implementation, and both are
        // registered unchanged. The contexts pointer is set before the replacement, so the asset
        // already has it when it becomes reachable through the component.
        if (auto* asset = dynamic_cast<::Vorek::Configs::Localization*>(s.get())) asset->contexts = &contexts;
        context.ReplaceLocalization(s);
    });
    AddPlain(*this, std::move(gameLogicCommandsExecutor),
             [&context](const auto& s) { context.ReplaceGameLogicCommandsExecutor(s); });
    AddPlain(*this, std::move(services.vibrator), [&context](const auto& s) { context.ReplaceVibrator(s); });
    AddPlain(*this, std::move(services.notificationsPlatform),
             [&context](const auto& s) { context.ReplaceNotificationsService(s); });
    AddPlain(*this, std::move(services.saveLoadService), [&context](const auto& s) { context.ReplaceSaveLoadService(s); });
    AddPlain(*this, std::move(services.syllableGameService),
             [&context](const auto& s) { context.ReplaceSyllableGameService(s); });
    AddPlain(*this, std::move(services.permissionsService),
             [&context](const auto& s) { context.ReplacePermissionService(s); });
    AddPlain(*this, std::move(services.remoteConfigService),
             [&context](const auto& s) { context.ReplaceRemoteConfigService(s); });
    AddPlain(*this, std::move(services.adsBannerService),
             [&context](const auto& s) { context.ReplaceAdsBannerService(s); });
}

ServicesRegisterFactory::ServicesRegisterFactory(ServicesRegisterServices services,
                                                 GameLogicCommandsExecutorPtr gameLogicCommandsExecutor)
    : services_(std::move(services)), gameLogicCommandsExecutor_(std::move(gameLogicCommandsExecutor))
{
}

// The method is const and passes copies of the stored pointers, so the factory keeps its set and
// can build more than one registry. All of them share the same service objects.
std::unique_ptr<ServicesRegister> ServicesRegisterFactory::Create(Contexts& contexts) const
{
    return std::make_unique<ServicesRegister>(contexts, services_, gameLogicCommandsExecutor_);
}

} // namespace Vorek::Services
