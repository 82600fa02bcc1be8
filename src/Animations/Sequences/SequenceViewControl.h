#pragma once

// What the head and the hand clip controllers share: one clip entity per drawn state
// with a sequence of the kind, made with the sequence's view when Vorek is drawn, its
// view swapped (ChangeView) when the sequence changes, and Destructed when he is no
// longer drawn or has no sequence of the kind. A sequence without a view is logged
// and changes nothing.

#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;

namespace Vorek::Configs {
class VorekSequencesConfig;
}

namespace Vorek::Animations::Sequences {

struct HeadSequenceKind;
struct HandSequenceKind;

template <class Kind>
class SequenceViewControl : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    SequenceViewControl(Contexts& contexts, const Configs::VorekSequencesConfig& config);

protected:
    bool Filter(GameEntity& entity) override { return entity.hasUnsavableId(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    void Control(GameEntity& state);

    Contexts& contexts_;
    const Configs::VorekSequencesConfig& config_;
};

extern template class SequenceViewControl<HeadSequenceKind>;
extern template class SequenceViewControl<HandSequenceKind>;

} // namespace Vorek::Animations::Sequences
