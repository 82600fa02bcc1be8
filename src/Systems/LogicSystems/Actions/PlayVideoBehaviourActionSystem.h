#pragma once

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::LogicSystems {

// Plays a video behaviour: a game entity flagged Video with PoolObjectSample (the
// behaviour's template and the container it asks for), and the action's Tag when it
// is not empty (taken over from a live holder). The view systems load the view; the
// video view raises VideoComplete for the entity at its end. An action without a
// behaviour makes nothing.
class PlayVideoBehaviourActionSystem final : public Platform::Ecs::IExecuteSystem,
                                             public Platform::Ecs::IIdleWhileEmpty {
public:
    explicit PlayVideoBehaviourActionSystem(Contexts& contexts);

    void Execute() override;
    const Platform::Ecs::EntityList& WorkList() const override { return commands_.members(); }

private:
    Contexts& contexts_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
};

} // namespace Vorek::Systems::LogicSystems
