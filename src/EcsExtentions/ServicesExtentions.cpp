#include "EcsExtentions/ServicesExtentions.h"

#include "Services/ServicesEntity.h"
#include "Services/Vibrator/IVibrator.h"

namespace Vorek::EcsExtentions {

namespace {

IVibrator* VibratorOf(ServicesEntity* vibratorService)
{
    if (vibratorService == nullptr || !vibratorService->hasVibrator()) return nullptr;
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
    vibratorService->isVibratorActive(true);
}

} // namespace

void ServicesExtentions::StartVibration(ServicesEntity* vibratorService, std::int64_t miliseconds)
{
    Start(vibratorService, [miliseconds](IVibrator& vibrator) { vibrator.Vibrate(miliseconds); });
}

void ServicesExtentions::StartVibration(ServicesEntity* vibratorService, const std::vector<std::int64_t>& pattern)
{
    Start(vibratorService, [&pattern](IVibrator& vibrator) { vibrator.Vibrate(pattern); });
}

void ServicesExtentions::StopVibration(ServicesEntity* vibratorService)
{
    IVibrator* const vibrator = VibratorOf(vibratorService);
    if (vibrator == nullptr) return;
    vibrator->Cancel();
    vibratorService->isVibratorActive(false);
}

} // namespace Vorek::EcsExtentions
