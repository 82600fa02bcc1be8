/*
 * Drives the vibrator and draws identifiers through components held by the services context.
 * Starting a vibration goes through one helper that stops what is running, looks the vibrator up
 * again, and then vibrates and sets the active flag. A missing vibrator is passed over silently,
 * whereas the identifier calls end in one helper that throws on an empty service pointer.
 */
#include "EcsExtentions/ServicesExtentions.h"

#include "Configs/Configs.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Contexts/Contexts.h"
#include "Platform/Ecs/Group.h"
#include "Services/Idenifier/IIdentifierService.h"
#include "Services/ServicesEntity.h"
#include "Services/Vibrator/IVibrator.h"

#include <memory>
#include <stdexcept>

namespace Vorek::EcsExtentions {

namespace {

std::uint64_t NextIdentifier(const std::shared_ptr<Services::Idenifier::IIdentifierService>& identifiers,
                             Services::Idenifier::Identity identity)
{
    // The component can be present and still hold an empty pointer; this turns that case into an
    // exception instead of a null dereference.
    if (!identifiers) throw std::logic_error("The Identifier component holds no identifier service.");
    return identifiers->Next(identity);
}

std::uint64_t NextIdentifier(ServicesContext& services, Services::Idenifier::Identity identity)
{
    return NextIdentifier(services.identifier().Value, identity);
}

IVibrator* VibratorOf(ServicesEntity* vibratorService)
{
    if (vibratorService == nullptr || !vibratorService->hasVibrator()) return nullptr;
    // Ownership stays with the component's smart pointer, so this raw pointer must not be kept
    // across a change to the component.
    return vibratorService->vibrator().Value.get();
}

template <class Vibrate>
void Start(ServicesEntity* vibratorService, Vibrate&& vibrate)
{
    if (VibratorOf(vibratorService) == nullptr) return;
    ServicesExtentions::StopVibration(vibratorService);
    // Clearing the flag raises its events: read the component again afterwards.
    IVibrator* const vibrator = VibratorOf(vibratorService);
    if (vibrator == nullptr) return;
    vibrate(*vibrator);
    // Set last, so a Vibrate that throws leaves the flag cleared, as StopVibration left it.
    vibratorService->isVibratorActive(true);
}

} // namespace

void ServicesExtentions::StartVibration(ServicesEntity* vibratorService, std::int64_t miliseconds)
{
    Start(vibratorService, [miliseconds](IVibrator& vibrator) { vibrator.Vibrate(miliseconds); });
}

void ServicesExtentions::StartVibration(ServicesEntity* vibratorService, const std::vector<std::int64_t>& pattern)
{
    // Capturing by reference holds because Start runs the lambda before it returns.
    Start(vibratorService, [&pattern](IVibrator& vibrator) { vibrator.Vibrate(pattern); });
}

void ServicesExtentions::StopVibration(ServicesEntity* vibratorService)
{
    IVibrator* const vibrator = VibratorOf(vibratorService);
    if (vibrator == nullptr) return;
    // Cancelled before the flag changes, so whatever reacts to the flag finds the vibration
    // already cancelled.
    vibrator->Cancel();
    vibratorService->isVibratorActive(false);
}

std::uint64_t ServicesExtentions::NextUnsavableId(ServicesContext& services)
{
    return NextIdentifier(services, Services::Idenifier::Identity::Unsavable);
}

std::uint64_t ServicesExtentions::NextUnsavableId(Platform::Ecs::Group<ServicesEntity>& identifierHolders,
                                                  ServicesContext& services)
{
    if (ServicesEntity* holder = identifierHolders.GetSingleEntity())
        return NextIdentifier(holder->identifier().Value, Services::Idenifier::Identity::Unsavable);
    // No holder: fails as the context's own read fails.
    return NextUnsavableId(services);
}

std::uint64_t ServicesExtentions::NextCommonId(ServicesContext& services)
{
    return NextIdentifier(services, Services::Idenifier::Identity::Common);
}

const Configs::RoomsConfig* ServicesExtentions::RoomsConfigOf(ServicesContext& services)
{
    const ServicesEntity* holder = services.configsServiceEntity();
    // RoomsConfig may itself be empty, so a null result does not tell which link was absent.
    if (holder == nullptr || !holder->configsService().Value) return nullptr;
    return holder->configsService().Value->RoomsConfig.get();
}

} // namespace Vorek::EcsExtentions
