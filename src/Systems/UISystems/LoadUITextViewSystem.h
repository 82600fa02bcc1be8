#pragma once

#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Systems::UISystems {

// Gives a HUD text that asks for its view the text HUD's text sample, to be loaded
// into the HUD's text container, and clears its InNeedView. Trigger: InNeedView
// added; filter: UIText and InNeedView and no View, so a text that has its view gets
// no second one. Without the scene's text HUD animator, or without its text sample,
// the text is logged and left as it is.
class LoadUITextViewSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit LoadUITextViewSystem(Contexts& contexts);

    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Systems::UISystems
