#pragma once

#include "Platform/Engine/Routines.h"
#include "Platform/Engine/Scenes.h"

#include <cstddef>
#include <utility>

namespace Vorek::Services {

// A behaviour that runs the routines of objects that are not behaviours themselves
// (the settings pages, for one). The routines advance in the behaviour's Update, once
// a frame by the engine's scaled frame time, while its object is active; they stop
// when it is destroyed.
class CoroutineManagerService final : public Platform::Engine::Behaviour {
public:
    // The routine runs up to its first wait at once.
    void StartCoroutine(Platform::Engine::Routine routine) { routines_.Start(std::move(routine)); }
    void StopAllCoroutines() { routines_.StopAll(); }
    std::size_t running() const { return routines_.running(); }

    void Update() override;
    void OnDestroy() override { routines_.StopAll(); }

private:
    Platform::Engine::RoutineRunner routines_;
};

} // namespace Vorek::Services
