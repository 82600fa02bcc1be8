#include "Systems/ApplicationPauseSystems/ApplicationPauseSystems.h"

#include "Systems/ApplicationPauseSystems/SaveLoadSystem.h"
#include "Systems/ApplicationPauseSystems/SetInNeedViewToViewedEntities.h"

namespace Vorek::Systems::ApplicationPauseSystems {

ApplicationPauseSystems::ApplicationPauseSystems(Contexts& contexts) : Feature("ApplicationPauseSystems")
{
    Add<SetInNeedViewToViewedEntities>(contexts);
    Add<SaveLoadSystem>(contexts);
}

} // namespace Vorek::Systems::ApplicationPauseSystems
