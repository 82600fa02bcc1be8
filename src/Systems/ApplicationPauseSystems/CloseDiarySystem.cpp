/*
 * Carries out a close command set on the diary entity. The collector picks the command up, Filter
 * tests it again together with the diary component, and Execute changes the view flags, fires the
 * event and takes the command off.
 */
#include "Systems/ApplicationPauseSystems/CloseDiarySystem.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"

namespace Vorek::Systems::ApplicationPauseSystems {

CloseDiarySystem::CloseDiarySystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::CloseDiaryCommand())), contexts_(contexts)
{
}

bool CloseDiarySystem::Filter(GameEntity& entity)
{
    return entity.isCloseDiaryCommand() && entity.hasDiary();
}

void CloseDiarySystem::Execute(std::vector<GameEntity*>& entities)
{
    const int hashCode = Vorek::Logic::LogicCommandIterator::IdentityHashCode(this);
    for (GameEntity* diary : entities) {
        diary->isRemovedView(true);
        diary->isInNeedView(false);
        if (diary->hasDiaryNotificationSheduler()) diary->RemoveDiaryNotificationSheduler();
        Vorek::Logic::ReactionsLogicExtentions::FireEventOnTag(contexts_, "closeDiary",
                                                              GameLogicEvent::LogicScriptControledEvent, hashCode);
        // Taken off last, so that a later close can set the command and be collected again; left
        // on, setting it once more would change nothing.
        diary->isCloseDiaryCommand(false);
    }
}

} // namespace Vorek::Systems::ApplicationPauseSystems
