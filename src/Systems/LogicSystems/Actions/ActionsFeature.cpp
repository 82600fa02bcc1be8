/*
 * Assembles the systems that carry out story actions into one feature, whose constructor fixes
 * their order. Each is built with the shared contexts, so what an earlier system writes to an
 * entity is what a later one finds there. The additions match MemberNames in the header entry for
 * entry, so a system added, dropped or moved here needs the same change in that list.
 */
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

namespace Vorek::Systems::LogicSystems {

ActionsFeature::ActionsFeature(Contexts& contexts, const Configs::Configs& configs) : Feature("ActionsFeature")
{
    Add<SetObserverActionSystem>(contexts);
    Add<MoveObjectToPointActionSystem>(contexts);
    Add<SpawnGraffitiTextActionSystem>(contexts, configs);
    Add<RoomSystems::SetTextGraffitiPlaceSystem>(contexts);
    Add<RoomSystems::SetImageGraffitiPlaceSystem>(contexts);
    Add<RoomSystems::RemoveUnplacedGraffitiRequestSystem>(contexts);
    Add<SetGraffitiColorActionSystem>(contexts);
    // Parameters change before ExecuteCommandsActionSystem runs the vertical commands, so a
    // vertical command of the same pass reads the value already changed.
    Add<ChangeValueParamActionSystem>(contexts);
    Add<DestroyEntitiesWithTagActionSystem>(contexts);
    Add<DestroyEntitiesWithIdActionSystem>(contexts);
    Add<ChangeTextActionSystem>(contexts);
    Add<ShowHudTextActionSystem>(contexts);
    Add<ShowHudQueueTextActionSystem>(contexts);
    Add<SetGameBlockedActionSystem>(contexts);
    // Takes whatever UIText entities exist when its turn comes, those left by the systems above
    // included; the systems below find their tags free.
    Add<ClearHudAnimationActionSystem>(contexts);
    Add<PlayVideoBehaviourActionSystem>(contexts);
    Add<SetEntityLogicScriptActionSystem>(contexts);
    Add<ScriptSubLogicActionSystem>(contexts);
    // A feature of its own: its four systems run here as a block, so modifiers armed by a command
    // of this pass come before that pass's vertical commands.
    Add<GraffitiLogicStepActions>(contexts);
    Add<ExecuteCommandsActionSystem>(contexts);
    Add<SetGameLogicEventTimerActionSystem>(contexts);
    Add<SimulateGameEventLogicEventSystem>(contexts);
    Add<MoodSystem::VorekChoreaSystem>(contexts);
}

} // namespace Vorek::Systems::LogicSystems
