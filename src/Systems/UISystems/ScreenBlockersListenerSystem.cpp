/*
 * Passes changes in the ScreenBlock group straight on to the screen blocker through two group
 * event handlers. The constructor subscribes them and then reports the entities already in the
 * group; TearDown unsubscribes them, and the destructor calls it as well.
 */
#include "Systems/UISystems/ScreenBlockersListenerSystem.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Services/UITextHud/IScreenBlocker.h"

namespace Vorek::Systems::UISystems {

using Platform::Ecs::Entity;
using Platform::Ecs::GroupBase;
using Platform::Ecs::IComponent;

ScreenBlockersListenerSystem::ScreenBlockersListenerSystem(Contexts& contexts, IScreenBlocker* screenBlocker)
    : screenBlocker_(screenBlocker), blockers_(contexts.game->GetGroup(GameMatcher::ScreenBlock()))
{
    // Leaves listening_ false, so TearDown later has nothing to remove.
    if (screenBlocker_ == nullptr) return;
    listening_ = true;
    // The handlers capture this, so they must be removed before the object is gone.
    addedToken_ = blockers_.OnEntityAdded.Add(
        [this](GroupBase&, Entity& entity, int, IComponent*) { screenBlocker_->AddUIBlockRequester(entity); });
    removedToken_ = blockers_.OnEntityRemoved.Add(
        [this](GroupBase&, Entity& entity, int, IComponent*) { screenBlocker_->RemoveUIBlockRequester(entity); });
    // Entities flagged before the system was built ask as well.
    for (GameEntity* entity : blockers_.GetEntities()) screenBlocker_->AddUIBlockRequester(*entity);
}

ScreenBlockersListenerSystem::~ScreenBlockersListenerSystem() { TearDown(); }

void ScreenBlockersListenerSystem::TearDown()
{
    // Makes a second call harmless, as when the destructor follows an explicit TearDown.
    if (!listening_) return;
    listening_ = false;
    blockers_.OnEntityAdded.Remove(addedToken_);
    blockers_.OnEntityRemoved.Remove(removedToken_);
}

} // namespace Vorek::Systems::UISystems
