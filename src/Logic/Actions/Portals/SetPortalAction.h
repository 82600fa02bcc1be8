#pragma once

// The story's portal command: adds the portal of the portals configuration that has
// the id (once: an id already present adds nothing), or, as a remove command, flags
// the portal with that id Destructed. A new portal stands where its configuration
// puts it, belongs to its configured room (BindToRoomState, StorageData, a
// SomethingHereEvent for it) and asks for its view only when that room is current
// (else it waits with RemovedView). It keeps no state of its own.
//
// An id the portals configuration lacks makes no portal: an error line names it. A
// portal on its way out (flagged Destructed, still indexed until the end-of-frame
// cleanup) counts as absent for an add: it gives up its Portal, which frees the id,
// and the add makes a new portal, so a remove followed by an add in one frame leaves
// the portal standing.

#include "Logic/ILogicCommand.h"

#include <string>

class Contexts;

namespace Vorek::Logic::Actions::Portals {

class SetPortalAction final : public ILogicCommand {
public:
    SetPortalAction(bool isRemoveAction, std::string portalId, std::string switchToRoom)
        : isRemoveAction(isRemoveAction), portalId(std::move(portalId)), switchToRoom(std::move(switchToRoom))
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    const bool isRemoveAction;
    const std::string portalId;
    // The portal's NextRoom.
    const std::string switchToRoom;
};

} // namespace Vorek::Logic::Actions::Portals
