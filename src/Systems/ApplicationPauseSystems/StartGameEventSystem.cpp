/*
 * Reacts to ApplicationPauseState, lets only the unpaused state through Filter and raises
 * UnpauseGame once for each collected entity. The event goes on a newly created entity; Execute
 * uses only the number of collected entities, not their contents.
 */
#include "Systems/ApplicationPauseSystems/StartGameEventSystem.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Logic/ReactionsLogicExtentions.h"

namespace Vorek::Systems::ApplicationPauseSystems {

StartGameEventSystem::StartGameEventSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::ApplicationPauseState())), contexts_(contexts)
{
}

bool StartGameEventSystem::Filter(GameEntity& entity)
{
    // The state may have been removed since it was collected, so its presence is tested before the
    // value is read.
    return entity.hasApplicationPauseState() && !entity.applicationPauseState().IsPaused;
}

void StartGameEventSystem::Execute(std::vector<GameEntity*>& entities)
{
    GameContext& game = *contexts_.game;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        GameEntity& target = game.CreateEntity();
        Logic::ReactionsLogicExtentions::TriggerGameLogicEvent(target, game, *contexts_.services,
                                                               GameLogicEvent::UnpauseGame);
        // The diary is open, or about to open.
        const GameEntity* diary = game.diaryEntity();
        // Either sign is enough: a diary still waiting for its view counts like one that has it.
        // With no diary entity the flag stays off.
        if (diary != nullptr && (diary->isInNeedView() || diary->hasView())) target.isDiaryStartGame(true);
    }
}

} // namespace Vorek::Systems::ApplicationPauseSystems
