#include "Systems/CleanupSystems/CleanRubSpeed.h"

#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Input/InputContext.h"
#include "Input/InputMatcher.h"

namespace Vorek::Systems {

CleanRubSpeed::CleanRubSpeed(InputContext& inputContext, GameContext& gameContext)
    : ReactiveSystem(inputContext.CreateCollector(InputMatcher::PointerUpEvent())), gameContext_(gameContext)
{
}

// Any lifted finger counts, even one whose flag is gone again by now.
bool CleanRubSpeed::Filter(InputEntity&) { return true; }

void CleanRubSpeed::Execute(std::vector<InputEntity*>&)
{
    for (GameEntity* entity : gameContext_.GetGroup(GameMatcher::RubSpeed()).GetEntities()) {
        entity->RemoveRubSpeed();
        if (entity->hasRubPathData()) entity->RemoveRubPathData();
    }
}

} // namespace Vorek::Systems
