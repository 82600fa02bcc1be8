/*
 * Hands InitializeGameEvent to the shared trigger-entity helper during the initialize pass,
 * together with an identity hash of this very system object.
 */
#include "Systems/PostInitializeSystems/InitializeStartGameEvent.h"

#include "Contexts/Contexts.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"

namespace Vorek::Systems {

void InitializeStartGameEvent::Initialize()
{
    Logic::ReactionsLogicExtentions::FireDestructableEventEntity(
        contexts_, GameLogicEvent::InitializeGameEvent, Logic::LogicCommandIterator::IdentityHashCode(this));
}

} // namespace Vorek::Systems
