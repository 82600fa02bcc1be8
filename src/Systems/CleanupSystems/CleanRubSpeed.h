#pragma once

#include "Input/InputEntity.h"
#include "Platform/Ecs/Systems.h"

class GameContext;
class InputContext;

namespace Vorek::Systems {

// A lifted finger ends every rub: in a frame in which an input entity got
// PointerUpEvent, removes RubSpeed from every game entity that has it, and
// RubPathData where present.
class CleanRubSpeed final : public Platform::Ecs::ReactiveSystem<InputEntity> {
public:
    CleanRubSpeed(InputContext& inputContext, GameContext& gameContext);

protected:
    bool Filter(InputEntity& entity) override;
    void Execute(std::vector<InputEntity*>& entities) override;

private:
    GameContext& gameContext_;
};

} // namespace Vorek::Systems
