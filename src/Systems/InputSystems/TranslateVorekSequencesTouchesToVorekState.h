#pragma once

#include "Game/GameEntity.h"
#include "Input/InputEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class GameContext;
class InputContext;

namespace Vorek::Systems::InputSystems {

// Touches on Vorek's head and hand sequence views count as touches on his state
// entity: a frame touch whose object stands for a VorekSequence entity takes the
// touchable part on the state entity's view instead. Without a state view the touch
// stays on the sequence.
class TranslateVorekSequencesTouchesToVorekState final : public Platform::Ecs::IExecuteSystem {
public:
    TranslateVorekSequencesTouchesToVorekState(GameContext& gameContext, InputContext& inputContext);

    void Execute() override;

private:
    Platform::Ecs::Group<InputEntity>& touches_;
    Platform::Ecs::Group<GameEntity>& states_;
};

} // namespace Vorek::Systems::InputSystems
