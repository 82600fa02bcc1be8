#pragma once

#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Systems::UISystems {

// Shows questions. Trigger: Question added; filter: Question. A question without a
// view is given its sample from the questions config (by its view name, under the
// config's UI container); a name the config lacks is logged there and gets no view.
// Every question is flagged UpdateViewEvent, so a shown view refreshes its texts and
// restarts its alternate-text timer.
class QuestionControlSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit QuestionControlSystem(Contexts& contexts);

    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

} // namespace Vorek::Systems::UISystems
