/*
 * Runs the countdown of blackouts frame by frame with the Blackout component itself as the clock,
 * so the system keeps no time of its own.
 */
#include "Systems/RoomSystems/BlackoutControlSystem.h"

#include "Contexts/Contexts.h"
#include "Game/GameComponentsLookup.h"
#include "Game/GameContext.h"
#include "Game/GameMatcher.h"
#include "LogicConfig/LogicConfigContext.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Systems::RoomSystems {

BlackoutControlSystem::BlackoutControlSystem(Contexts& contexts)
    : logicConfig_(*contexts.logicConfig),
      blackouts_(contexts.game->GetGroup(GameMatcher::AllOf({&GameMatcher::Blackout(), &GameMatcher::Color()})
                                             .NoneOf({GameComponentsLookup::Destructed,
                                                      GameComponentsLookup::IsCompleteBlackout})))
{
}

void BlackoutControlSystem::Execute()
{
    const float deltaTime = Platform::Engine::Engine::Current().time().deltaTime();
    for (GameEntity* entity : blackouts_.GetEntities()) {
        // Handlers set off by an earlier entity may have taken this one out of the group.
        if (!blackouts_.ContainsEntity(*entity)) continue;
        const BlackoutComponent blackout = entity->blackout();
        if (blackout.BlackOutTime <= 0.0f) continue;
        // Compared before the step is added: with a BlackOutTime of 1 and steps of 0.5, two frames
        // count up to 1 and the third ends it.
        if (blackout.CurrentTime >= blackout.BlackOutTime) {
            if (blackout.TwoPhase)
                entity->isDestructed(true);
            else
                logicConfig_.CreateEntity().isCloseApplication(true);
            // Takes the entity out of the group, so a single-phase blackout asks for the closing
            // once and not again in later frames.
            entity->isIsCompleteBlackout(true);
            continue;
        }
        entity->ReplaceBlackout(blackout.BlackOutTime, blackout.CurrentTime + deltaTime, blackout.TwoPhase);
    }
}

} // namespace Vorek::Systems::RoomSystems
