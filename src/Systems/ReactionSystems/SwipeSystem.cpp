/*
 * The constructor ignores both contexts and Execute has no effect.
 */
#include "Systems/ReactionSystems/SwipeSystem.h"

namespace Vorek::Systems::ReactionSystems {

SwipeSystem::SwipeSystem(InputContext&, GameContext&) {}

void SwipeSystem::Execute() {}

} // namespace Vorek::Systems::ReactionSystems
