#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Configs {
class RoomsConfig;
}

namespace Vorek::Animations::BodyParts {

// Keeps Vorek's room in step with where his root part stands. The rooms' bounds come
// with the rooms configuration; until it carries them there is nothing to check the
// root point against, and the system leaves the room as it is.
class ValidateAndChangeRoomByRootPointSystem final : public Platform::Ecs::IExecuteSystem {
public:
    ValidateAndChangeRoomByRootPointSystem(Contexts&, const Configs::RoomsConfig&) {}

    void Execute() override {}
};

} // namespace Vorek::Animations::BodyParts
