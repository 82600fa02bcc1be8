#pragma once

#include "Logic/ILogicCommand.h"

#include <string>

enum class LayersChangeType : int;

namespace Vorek::ReactionConditionsEditor {

// The face flashes of the story:
//  - Stop: flags every FaceFlash entity Destructed and stops the sounds it owns;
//  - Execute: every face flash, also one that has fired, fires again at the next
//    update (ExecuteTimer 0, IsExecuted false);
//  - otherwise creates a savable flash bound to the camera: its delay drawn from
//    [minTime, maxTime] (1 for an endless flash), existTime of show, LayersCount
//    faces swapped at the configuration's interval of layersChangeTime, sorting group
//    11, and the tag when one is given. An endless flash first puts up the two-phase
//    blackout (2 s, fog 1, sorting group 178, not saved) when none is up.
// Stop wins over Execute. The command changes nothing of itself: one object serves
// every command of its node.
class FaceflashesControlAction final : public ILogicCommand {
public:
    FaceflashesControlAction(float minTime, float maxTime, bool executeAction, bool stopAction, int layersCount,
                             bool isInfinite, float existTime, ::LayersChangeType layersChangeTime, std::string tagId)
        : minTime(minTime), maxTime(maxTime), executeAction(executeAction), stopAction(stopAction),
          LayersCount(layersCount), IsInfinite(isInfinite), existTime(existTime), layersChangeTime(layersChangeTime),
          tagId(std::move(tagId))
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    const float minTime;
    const float maxTime;
    const bool executeAction;
    const bool stopAction;
    const int LayersCount;
    const bool IsInfinite;
    const float existTime;
    const ::LayersChangeType layersChangeTime;
    const std::string tagId;
};

} // namespace Vorek::ReactionConditionsEditor
