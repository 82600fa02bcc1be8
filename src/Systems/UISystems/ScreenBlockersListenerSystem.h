#pragma once

#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;
class IScreenBlocker;

namespace Vorek::Systems::UISystems {

// Turns the game entities flagged ScreenBlock into requests for the screen blocker:
// an entity entering the group asks for the blocker, one leaving it (the flag cleared
// or the entity destroyed) lets go. It listens from the moment it is built, before
// the saved state is loaded, so restored entities that carry the flag ask as they
// come back. Its Initialize does nothing; its TearDown stops the listening, so a
// blocker that goes with its scene is not called afterwards. Without a blocker it
// does nothing at all.
class ScreenBlockersListenerSystem final : public Platform::Ecs::IInitializeSystem,
                                           public Platform::Ecs::ITearDownSystem {
public:
    ScreenBlockersListenerSystem(Contexts& contexts, IScreenBlocker* screenBlocker);
    ~ScreenBlockersListenerSystem() override;
    ScreenBlockersListenerSystem(const ScreenBlockersListenerSystem&) = delete;
    ScreenBlockersListenerSystem& operator=(const ScreenBlockersListenerSystem&) = delete;

    void Initialize() override {}
    void TearDown() override;

private:
    IScreenBlocker* screenBlocker_;
    Platform::Ecs::Group<GameEntity>& blockers_;
    Platform::Ecs::GroupBase::ChangeEvent::Token addedToken_ = 0;
    Platform::Ecs::GroupBase::ChangeEvent::Token removedToken_ = 0;
    bool listening_ = false;
};

} // namespace Vorek::Systems::UISystems
