#include "Systems/LogicSystems/Actions/ActionsFeature.h"

#include "Configs/Configs.h"
#include "Systems/LogicSystems/Actions/ChangeTextActionSystem.h"
#include "Systems/LogicSystems/Actions/ChangeValueParamActionSystem.h"
#include "Systems/LogicSystems/Actions/ClearHudAnimationActionSystem.h"
#include "Systems/LogicSystems/Actions/DestroyEntitiesWithIdActionSystem.h"
#include "Systems/LogicSystems/Actions/DestroyEntitiesWithTagActionSystem.h"
#include "Systems/LogicSystems/Actions/ExecuteCommandsActionSystem.h"
#include "Systems/LogicSystems/Actions/GraffitiLogicStepActions.h"
#include "Systems/LogicSystems/Actions/MoveObjectToPointActionSystem.h"
#include "Systems/LogicSystems/Actions/PlayVideoBehaviourActionSystem.h"
#include "Systems/LogicSystems/Actions/ScriptSubLogicActionSystem.h"
#include "Systems/LogicSystems/Actions/SetGameBlockedActionSystem.h"
#include "Systems/LogicSystems/Actions/SetEntityLogicScriptActionSystem.h"
#include "Systems/LogicSystems/Actions/SetGameLogicEventTimerActionSystem.h"
#include "Systems/LogicSystems/Actions/SetGraffitiColorActionSystem.h"
#include "Systems/LogicSystems/Actions/SetObserverActionSystem.h"
#include "Systems/LogicSystems/Actions/ShowHudQueueTextActionSystem.h"
#include "Systems/LogicSystems/Actions/ShowHudTextActionSystem.h"
#include "Systems/LogicSystems/Actions/SimulateGameEventLogicEventSystem.h"
#include "Systems/LogicSystems/Actions/SpawnGraffitiTextActionSystem.h"
#include "Systems/LogicSystems/MoodSystem/VorekChoreaSystem.h"
#include "Systems/RoomSystems/GraffitiPlaces/SetPlaceSystemBase.h"

#include <utility>

namespace Vorek::Systems::LogicSystems {

template <class T, class... Args>
void ActionsFeature::AddMember(Args&&... args)
{
    T& system = Add<T>(std::forward<Args>(args)...);
    if constexpr (requires { system.commands(); })
        members_.push_back({&system, &system.commands()});
    else
        members_.push_back({&system, nullptr});
}

ActionsFeature::ActionsFeature(Contexts& contexts, const Configs::Configs& configs) : Feature("ActionsFeature")
{
    AddMember<SetObserverActionSystem>(contexts);
    AddMember<MoveObjectToPointActionSystem>(contexts);
    AddMember<SpawnGraffitiTextActionSystem>(contexts, configs);
    AddMember<RoomSystems::SetTextGraffitiPlaceSystem>(contexts);
    AddMember<RoomSystems::SetImageGraffitiPlaceSystem>(contexts);
    AddMember<RoomSystems::RemoveUnplacedGraffitiRequestSystem>(contexts);
    AddMember<SetGraffitiColorActionSystem>(contexts);
    AddMember<ChangeValueParamActionSystem>(contexts);
    AddMember<DestroyEntitiesWithTagActionSystem>(contexts);
    AddMember<DestroyEntitiesWithIdActionSystem>(contexts);
    AddMember<ChangeTextActionSystem>(contexts);
    AddMember<ShowHudTextActionSystem>(contexts);
    AddMember<ShowHudQueueTextActionSystem>(contexts);
    AddMember<SetGameBlockedActionSystem>(contexts);
    AddMember<ClearHudAnimationActionSystem>(contexts);
    AddMember<PlayVideoBehaviourActionSystem>(contexts);
    AddMember<SetEntityLogicScriptActionSystem>(contexts);
    AddMember<ScriptSubLogicActionSystem>(contexts);
    AddMember<GraffitiLogicStepActions>(contexts);
    AddMember<ExecuteCommandsActionSystem>(contexts);
    AddMember<SetGameLogicEventTimerActionSystem>(contexts);
    AddMember<SimulateGameEventLogicEventSystem>(contexts);
    AddMember<MoodSystem::VorekChoreaSystem>(contexts);
}

void ActionsFeature::Execute()
{
    for (const Member& member : members_)
        if (member.commands == nullptr || member.commands->count() != 0) member.system->Execute();
}

} // namespace Vorek::Systems::LogicSystems
