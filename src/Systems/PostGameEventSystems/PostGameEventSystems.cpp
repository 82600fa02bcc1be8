/*
 * Groups four systems into one feature, each built on the same contexts and added in a fixed
 * order, with the system that opens links placed ahead of the one that closes the application.
 */
#include "Systems/PostGameEventSystems/PostGameEventSystems.h"

#include "Contexts/Contexts.h"
#include "Systems/CustomEventListeners/TextPulsatorEventSystem.h"
#include "Systems/PostGameEventSystems/CloseApplicationSystem.h"
#include "Systems/PostGameEventSystems/OpenLinkSystem.h"
#include "Systems/PostGameEventSystems/ViewPositionDeltaModifierSystem.h"

namespace Vorek::Systems::PostGameEventSystems {

PostGameEventSystems::PostGameEventSystems(Contexts& contexts) : Feature("PostGameEventSystems")
{
    Add<TextPulsatorEventSystem>(contexts);
    Add<ViewPositionDeltaModifierSystem>(contexts);
    Add<OpenLinkSystem>(contexts);
    Add<CloseApplicationSystem>(contexts);
}

} // namespace Vorek::Systems::PostGameEventSystems
