#pragma once

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::LogicSystems {

// For every command of the pass with SetGameBlockedAction: sets or lifts the story's
// own block of the uI root entity (StoryGameBlocked, saved), and with it GameBlocked
// unless a HUD queue or a view holds the game blocked too. Without a uI root it logs
// an error and does nothing.
class SetGameBlockedActionSystem final : public Platform::Ecs::IExecuteSystem, public Platform::Ecs::IIdleWhileEmpty {
public:
    explicit SetGameBlockedActionSystem(Contexts& contexts);

    void Execute() override;
    const Platform::Ecs::EntityList& WorkList() const override { return commands_.members(); }

private:
    Contexts& contexts_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
};

} // namespace Vorek::Systems::LogicSystems
