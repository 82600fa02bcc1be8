/*
 * Builds a new set on each run, so the node's shared list stays untouched.
 */
#include "Logic/Actions/Camera/SetCameraBlockerAction.h"

#include "Contexts/Contexts.h"

void SetCameraBlockerAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    auto directions = std::make_shared<Vorek::Platform::Core::OrderedSet<::SwitchDirection>>();
    if (blockDirection)
        for (const ::SwitchDirection direction : *blockDirection) directions->insert(direction);
    GameContext& game = *contexts.game;
    game.ReplaceCameraBlock(directions);
    // Looked up after the replace, so that there is a holder to flag.
    game.cameraBlockEntity()->isSavableEntity(true);
}
