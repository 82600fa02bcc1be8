#include "Logic/Actions/Graffiti/SceneGraffitiCommands.h"

#include "Configs/Configs.h"
#include "Configs/Logic/EntityLogicScriptConfig.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Extentions/TagExtentions.h"
#include "Logic/ScriptGraphPriority.h"
#include "Services/UITextHud/UITextHudServices.h"
#include "Systems/LogicSystems/Actions/SetEntityLogicScriptActionSystem.h"
#include "Systems/RoomSystems/GraffitiPlaces/SetPlaceSystemBase.h"

#include <string>
#include <vector>

namespace Vorek::Logic::Actions::Graffiti {

void SpawnGyroHiddenGraffiti::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameEntity& entity = contexts.game->CreateEntity();
    entity.AddGyroHiddenGraffiti(key, tag, placeId, type);
    // Longer than a short string: made once, so that the component (pooled, with
    // its buffer) takes a copy without a temporary of its own each spawn.
    static const std::string viewPath(ViewPath);
    entity.AddPoolObjectSamplePath(viewPath);
    entity.isSavableEntity(true);
}

} // namespace Vorek::Logic::Actions::Graffiti
