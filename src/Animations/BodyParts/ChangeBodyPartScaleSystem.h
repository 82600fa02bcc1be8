#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Animations::BodyParts {

// New or checked non-"Root" parts, when a "Root" part exists: Scale becomes the
// root's Scale times the part's DefaultScale, component by component.
class ChangeBodyPartScaleSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit ChangeBodyPartScaleSystem(Contexts& contexts);

    void Execute() override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Animations::BodyParts
