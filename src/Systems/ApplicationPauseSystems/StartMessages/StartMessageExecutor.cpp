#include "Systems/ApplicationPauseSystems/StartMessages/StartMessageExecutor.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Systems/ApplicationPauseSystems/StartMessages/IStarmMessageLogic.h"

namespace Vorek::Systems::ApplicationPauseSystems::StartMessages {

StartMessageExecutor::StartMessageExecutor(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::ExecuteStartMessageCommand())), contexts_(contexts)
{
}

bool StartMessageExecutor::Filter(GameEntity& entity)
{
    return entity.isExecuteStartMessageCommand();
}

bool StartMessageExecutor::IsMessageOnScreen()
{
    for (GameEntity* entity : contexts_.game->GetGroup(GameMatcher::StartMessage()).GetEntities())
        if (entity != nullptr && !entity->isDestructed()) return true;
    return false;
}

void StartMessageExecutor::Execute(std::vector<GameEntity*>& entities)
{
    CalculationsContext& calculations = *contexts_.calculations;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        GameEntity* entity = entities[i];
        entity->isDestructed(true);
        if (!calculations.hasStartMessageBatchLogic()) continue;
        if (IsMessageOnScreen()) {
            // A message is on screen: this run stops. The commands not reached yet
            // used to stay alive with their flag, collected no more and never
            // consumed; they are destroyed with this one instead. Nothing is lost:
            // closing the message on screen asks for the next one.
            for (std::size_t rest = i + 1; rest < entities.size(); ++rest) entities[rest]->isDestructed(true);
            return;
        }
        auto& batch = calculations.startMessageBatchLogic();
        if (batch.MessagesLogic && batch.Index < static_cast<int>(batch.MessagesLogic->size())) {
            const auto message = (*batch.MessagesLogic)[static_cast<std::size_t>(batch.Index)];
            message->Execute(contexts_);
            // Execute may have touched the batch's entity: read it again.
            auto& current = calculations.startMessageBatchLogic();
            calculations.ReplaceStartMessageBatchLogic(current.Index + 1, current.MessagesLogic);
        }
    }
}

} // namespace Vorek::Systems::ApplicationPauseSystems::StartMessages
