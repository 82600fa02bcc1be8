#pragma once

#include "Logic/ILogicCommand.h"

#include <string>

namespace Vorek::ReactionConditionsEditor {

// Plays a chorea video over the camera, or stops every one that plays.
//  - Play: logs "Chorea played" and creates a savable chorea entity bound to the
//    camera: ChoreaVideo (existTime), Position (0, 0, 0), SortingGroupMember 22,
//    OrderInLayer (0, 0), a new UnsavableId, and Tag (tagId) when tagId is set,
//    taken over from the entity that holds it.
//  - Stop: flags every ChoreaVideo entity Destructed and its sounds (the entities
//    whose UnsavableParentId is its UnsavableId) StopSound; creates nothing.
class ChoreaControlAction final : public ILogicCommand {
public:
    ChoreaControlAction(float existTime, std::string tagId, bool stopAction)
        : existTime(existTime), tagId(std::move(tagId)), stopAction(stopAction)
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    float existTime;
    std::string tagId;
    bool stopAction;
};

} // namespace Vorek::ReactionConditionsEditor
