#pragma once

// The systems that carry out the actions of the pass's commands, in the order the
// story graphs rely on: a command carrying several kinds of action has them carried
// out in this order, whatever the order of its nodes.

#include "Feature.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Group.h"

#include <vector>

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

    // The members in order, as the list runs them, but without a call to a member that
    // carries out one kind of action while no command of the pass holds it: most
    // passes bring a few kinds, and the others would each walk an empty group. Each
    // member's group is read when its turn comes, after the members before it ran.
    void Execute() override;

private:
    struct Member {
        Platform::Ecs::IExecuteSystem* system;
        // The member's commands, or none for a member that runs every pass.
        const Platform::Ecs::Group<LogicConfigEntity>* commands;
    };
    template <class T, class... Args>
    void AddMember(Args&&... args);

    std::vector<Member> members_;
};

} // namespace Vorek::Systems::LogicSystems
