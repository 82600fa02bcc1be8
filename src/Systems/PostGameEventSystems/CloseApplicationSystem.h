#pragma once

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::PostGameEventSystems {

// Carries out a CloseApplication request and destroys it. On the iPhone the
// application quits; elsewhere the game's Android activity sends its task to the
// back, so the game leaves the screen without ending. A failure of that call is
// written to the error log and the next request is handled.
class CloseApplicationSystem final : public Platform::Ecs::ReactiveSystem<LogicConfigEntity> {
public:
    explicit CloseApplicationSystem(Contexts& contexts);

protected:
    bool Filter(LogicConfigEntity& entity) override;
    void Execute(std::vector<LogicConfigEntity*>& entities) override;
};

} // namespace Vorek::Systems::PostGameEventSystems
