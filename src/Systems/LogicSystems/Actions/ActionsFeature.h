#pragma once

// The systems that carry out the actions of the pass's commands, in the order the
// story graphs rely on: a command carrying several kinds of action has them carried
// out in this order, whatever the order of its nodes.

#include "Feature.h"

class Contexts;
namespace Vorek::Configs {
class Configs;
}

namespace Vorek::Systems::LogicSystems {

class ActionsFeature final : public Feature {
public:
    static constexpr const char* MemberNames[] = {
        "SetObserverActionSystem",
        "MoveObjectToPointActionSystem",
        "SpawnGraffitiTextActionSystem",
        "SetTextGraffitiPlaceSystem",
        "SetImageGraffitiPlaceSystem",
        "RemoveUnplacedGraffitiRequestSystem",
        "SetGraffitiColorActionSystem",
        "ChangeValueParamActionSystem",
        "DestroyEntitiesWithTagActionSystem",
        "DestroyEntitiesWithIdActionSystem",
        "ChangeTextActionSystem",
        "ShowHudTextActionSystem",
        "ShowHudQueueTextActionSystem",
        "SetGameBlockedActionSystem",
        "ClearHudAnimationActionSystem",
        "PlayVideoBehaviourActionSystem",
        "SetEntityLogicScriptActionSystem",
        "ScriptSubLogicActionSystem",
        "GraffitiLogicStepActions",
        "ExecuteCommandsActionSystem",
        "SetGameLogicEventTimerActionSystem",
        "SimulateGameEventLogicEventSystem",
        "VorekChoreaSystem",
    };

    ActionsFeature(Contexts& contexts, const Configs::Configs& configs);
};

} // namespace Vorek::Systems::LogicSystems
