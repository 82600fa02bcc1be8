#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Animations::BodyParts {

// Each frame, for each Destructed parent part: the additional parts of every type that
// hangs under its type lose their parent and are to be rebound. A parent type the
// child table lacks fails with std::out_of_range ("Type <type> dont exist").
class SetRebindToAdditionalChildsSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit SetRebindToAdditionalChildsSystem(Contexts& contexts);

    void Execute() override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Animations::BodyParts
