#pragma once

// Plays the portal transition (the tunnel): creates the transition entity, whose view
// the portal transition loader gives the portals configuration's tunnel template. The
// animation raises VideoComplete for the entity when it ends and destroys it.

#include "Logic/ILogicCommand.h"
#include "Platform/Engine/ValueTypes.h"

#include <string>

class Contexts;
class GameEntity;

namespace Vorek::Logic::Actions::Portals {

class PlayPortalTransitionAction final : public ILogicCommand {
public:
    PlayPortalTransitionAction(Platform::Engine::Color transitionColor, std::string tag)
        : transitionColor(transitionColor), tag(std::move(tag))
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    // Creates the transition entity and returns it: the Video flag, RoomTransitionColor
    // (the colour), the PortalVideoTransition flag, InNeedView, SavableEntity, Position
    // (0, 0, 0), BindToCameraPosition, SortingGroupMember 120, OrderInLayer (0, 0), and
    // the Tag (taken over from any holder) when one is given. The command entity is not
    // read and may be null: the question view plays its portal video through this.
    static GameEntity& ExecuteCommandImpl(Contexts& contexts, LogicConfigEntity* command,
                                          Platform::Engine::Color transitionColor, const std::string& tag);

    const Platform::Engine::Color transitionColor;
    const std::string tag;
};

} // namespace Vorek::Logic::Actions::Portals
