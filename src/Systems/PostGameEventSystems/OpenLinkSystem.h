#pragma once

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::PostGameEventSystems {

// Opens the address of every new OpenLink request through the platform, then
// destroys the request.
class OpenLinkSystem final : public Platform::Ecs::ReactiveSystem<LogicConfigEntity> {
public:
    explicit OpenLinkSystem(Contexts& contexts);

protected:
    bool Filter(LogicConfigEntity& entity) override;
    void Execute(std::vector<LogicConfigEntity*>& entities) override;
};

} // namespace Vorek::Systems::PostGameEventSystems
