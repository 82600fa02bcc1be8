/*
 * Counts down a timer held in the calculations context and saves when it has run out. Initialize
 * must run first, since it creates the entity that Execute looks for.
 */
#include "Systems/SaveOnTimerSystem.h"

#include "Calculations/CalculationsMatcher.h"
#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"
#include "Services/SaveLoadService/SaveLoadService.h"

void SaveOnTimerSystem::Initialize() { contexts_.calculations->CreateEntity().AddSaveTimer(SaveInterval); }

void SaveOnTimerSystem::Execute()
{
    using Vorek::Services::SaveLoadService::SaveLoadService;
    auto& group = contexts_.calculations->GetGroup(CalculationsMatcher::SaveTimer());
    for (CalculationsEntity* entity : group.GetEntities()) {
        // Changed in place: the timer raises no event.
        SaveTimerComponent& timer = entity->saveTimer();
        // Tested before the subtraction: with 0.2 s frames the timer goes 0.3, 0.1, -0.1, and the
        // fourth frame saves.
        if (timer.Time <= 0.0f) {
            timer.Time = SaveInterval;
            SaveLoadService::Save(SaveLoadService::MainState, contexts_);
        } else {
            timer.Time -= Vorek::Platform::Engine::Engine::Current().time().deltaTime();
        }
    }
}
