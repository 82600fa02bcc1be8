/*
 * While the application is not paused, rebuilds the batch of due start messages from scratch and,
 * if there are any, asks for the first one. StartMessageExecutor answers that request and moves
 * the index on.
 */
#include "Systems/ApplicationPauseSystems/StartMessages/StartMessagesPauseForegroundPauseSystem.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Systems/ApplicationPauseSystems/StartMessages/StartMessageGDPR.h"
#include "Systems/ApplicationPauseSystems/StartMessages/StartMessageRequestIgnoreBatteryOptimizations.h"

#include <memory>
#include <vector>

namespace Vorek::Systems::ApplicationPauseSystems::StartMessages {

namespace {

using MessageList = std::vector<std::shared_ptr<::IStarmMessageLogic>>;

void AddIfCanExecute(Contexts& contexts, MessageList& list, std::shared_ptr<::IStarmMessageLogic> message)
{
    if (message->CanBeExecuted(contexts)) list.push_back(std::move(message));
}

void RefillMessagesLogicList(Contexts& contexts, MessageList& list)
{
    // The order here is the order of display, with consent first. Whether a message is due is
    // settled at this point and not asked again when it is shown.
    AddIfCanExecute(contexts, list, std::make_shared<StartMessageGDPR>());
    AddIfCanExecute(contexts, list, std::make_shared<StartMessageRequestIgnoreBatteryOptimizations>());
}

} // namespace

void StartMessagesPauseForegroundPauseSystem::Execute()
{
    GameContext& game = *contexts_.game;
    const GameEntity* pause = game.applicationPauseStateEntity();
    if (pause == nullptr || pause->applicationPauseState().IsPaused) return;

    CalculationsContext& calculations = *contexts_.calculations;
    // Makes sure a batch exists before it is replaced below.
    if (!calculations.hasStartMessageBatchLogic())
        calculations.SetStartMessageBatchLogic(0, std::make_shared<MessageList>());

    auto messages = std::make_shared<MessageList>();
    RefillMessagesLogicList(contexts_, *messages);
    calculations.ReplaceStartMessageBatchLogic(0, messages);

    // One command is enough even for two messages: the executor shows index 0 and moves to 1, and
    // accepting that message issues the command for the second.
    if (!messages->empty()) game.CreateEntity().isExecuteStartMessageCommand(true);
}

} // namespace Vorek::Systems::ApplicationPauseSystems::StartMessages
