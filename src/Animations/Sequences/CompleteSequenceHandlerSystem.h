#pragma once

#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Configs {
class VorekSequencesConfig;
}

namespace Vorek::Animations::Sequences {

// When a clip has completed, Vorek goes on with the next sequence of his current set
// (hands first, then the head), and the clip's CompleteSequence is cleared. The next
// sequence is stored even when it is the same one, so the hand clips are placed again.
class CompleteSequenceHandlerSystem final : public Platform::Ecs::IExecuteSystem {
public:
    CompleteSequenceHandlerSystem(Contexts& contexts, const Configs::VorekSequencesConfig& config);

    void Execute() override;

private:
    void NextHands(GameEntity& view);
    void NextHead(GameEntity& view);

    Contexts& contexts_;
    const Configs::VorekSequencesConfig& config_;
    Platform::Ecs::Group<GameEntity>& completedHands_;
    Platform::Ecs::Group<GameEntity>& completedHeads_;
};

} // namespace Vorek::Animations::Sequences
