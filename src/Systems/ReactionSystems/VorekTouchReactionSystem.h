#pragma once

#include "Input/InputEntity.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::ReactionSystems {

// Vorek answers the frame's first new touch directly, outside the story: while he is
// shown and no finger is on him, his head turns to the neutral pupil-tracking pose,
// and his pupils are sent to look at the touch's world point (a calculations entity
// with UpdatePupilsPositionEvent). Further touches of the frame are ignored.
class VorekTouchReactionSystem final : public Platform::Ecs::ReactiveSystem<InputEntity> {
public:
    explicit VorekTouchReactionSystem(Contexts& contexts);

protected:
    bool Filter(InputEntity& entity) override;
    void Execute(std::vector<InputEntity*>& entities) override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Systems::ReactionSystems
