#pragma once

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Configs {
class VorekSequencesConfig;
}

namespace Vorek::Animations::Sequences {

// Keeps one head clip entity per drawn state with a head sequence: made with the
// sequence's view when Vorek is drawn, its view swapped (ChangeView) when the
// sequence changes, and Destructed when he is no longer drawn or has no head
// sequence. A sequence without a view is logged and changes nothing.
class HeadSequenceViewController final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    HeadSequenceViewController(Contexts& contexts, const Configs::VorekSequencesConfig& config);

protected:
    bool Filter(GameEntity& entity) override { return entity.hasUnsavableId(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    void Control(GameEntity& state);

    Contexts& contexts_;
    const Configs::VorekSequencesConfig& config_;
};

} // namespace Vorek::Animations::Sequences
