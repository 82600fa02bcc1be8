/*
 * Makes sure that the unique mood scheduler and mood points exist before other mood code asks for
 * them.
 */
#include "Systems/LogicSystems/MoodSystem/InitializeMoodShudulerSystem.h"

#include "Contexts/Contexts.h"

#include <memory>

namespace Vorek::Systems::LogicSystems::MoodSystem {

InitializeMoodShudulerSystem::InitializeMoodShudulerSystem(Contexts& contexts) : contexts_(contexts) {}

void InitializeMoodShudulerSystem::Initialize()
{
    if (!contexts_.game->hasMoodNotificationsSheduler()) {
        GameEntity& sheduler = contexts_.game->SetMoodNotificationsSheduler("");
        sheduler.isApplicationPauseObserver(true);
        sheduler.isSavableEntity(true);
    }
    // Tested apart from the scheduler, so a state that holds just one of the two gets the other.
    if (!contexts_.calculations->hasMoodPoints()) {
        CalculationsEntity& points = contexts_.calculations->SetMoodPoints(std::make_shared<::MoodPointsSet>());
        points.isSavableEntity(true);
    }
}

} // namespace Vorek::Systems::LogicSystems::MoodSystem
