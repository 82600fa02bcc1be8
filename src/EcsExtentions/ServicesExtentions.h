#pragma once

#include <cstdint>
#include <vector>

class ServicesContext;
class ServicesEntity;

namespace Vorek::Platform::Ecs {
template <class E>
class Group;
}
namespace Vorek::Configs {
class RoomsConfig;
}

namespace Vorek::EcsExtentions {

// Starting and stopping vibration on the services entity that holds the Vibrator
// (ServicesContext::vibratorEntity()). Each does nothing for a null entity, an entity
// without Vibrator, or a Vibrator that holds no vibrator.
class ServicesExtentions {
public:
    // Stops a running vibration, vibrates for `miliseconds` and sets VibratorActive.
    static void StartVibration(ServicesEntity* vibratorService, std::int64_t miliseconds);
    // The same along a pattern of durations in milliseconds: vibrate, pause, vibrate, ...
    static void StartVibration(ServicesEntity* vibratorService, const std::vector<std::int64_t>& pattern);
    // Cancels the vibration and clears VibratorActive.
    static void StopVibration(ServicesEntity* vibratorService);

    // The next identifier of the kind Unsavable (entities naming each other across
    // contexts) or Common (compiled logic entities) from the services context's
    // identifier service; throws std::logic_error when none is registered.
    static std::uint64_t NextUnsavableId(ServicesContext& services);
    // The same through the identifier service holder's group of that context, which a
    // system drawing ids at every pass keeps (a group lives as long as its context).
    static std::uint64_t NextUnsavableId(Platform::Ecs::Group<ServicesEntity>& identifierHolders,
                                         ServicesContext& services);
    static std::uint64_t NextCommonId(ServicesContext& services);

    // The rooms configuration of the registered configs, or null when none is
    // registered; one look at the holder, as commands ask at every run.
    static const Configs::RoomsConfig* RoomsConfigOf(ServicesContext& services);
};

} // namespace Vorek::EcsExtentions
