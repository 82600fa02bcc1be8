#pragma once

#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Systems::UISystems {

// Gives a zoom frame that asks for its view the text HUD's zoom frame sample, to be
// loaded under the HUD's zoom-frame place, and clears its InNeedView. Trigger:
// InNeedView added; filter: ZoomFrame and InNeedView and no View. Without the scene's
// text HUD animator, or without its zoom frame sample, the frame is logged and left
// as it is.
class LoadUIZoomFrameSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit LoadUIZoomFrameSystem(Contexts& contexts);

    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Systems::UISystems
