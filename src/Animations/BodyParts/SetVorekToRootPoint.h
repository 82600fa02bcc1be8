#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Configs {
class RoomsConfig;
}

namespace Vorek::Animations::BodyParts {

// Places the root part at the point of Vorek's room. The rooms' points come with the
// rooms configuration; until it carries them the root stays where it is.
class SetVorekToRootPoint final : public Platform::Ecs::IExecuteSystem {
public:
    SetVorekToRootPoint(Contexts&, const Configs::RoomsConfig&) {}

    void Execute() override {}
};

} // namespace Vorek::Animations::BodyParts
