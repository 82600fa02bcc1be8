/*
 * Handles the player's accepting answers to the start messages. Both answers first close the
 * message through the shared Close, which also puts the request for the next message on the same
 * entity, and then do their own work and send a metric event.
 */
#include "Systems/ApplicationPauseSystems/StartMessages/StartMessageAnswers.h"

#include "Contexts/Contexts.h"
#include "Extentions/CalculationsExtensions.h"
#include "Game/GameEntity.h"
#include "Metrics/Events/AppMetricEvents.h"
#include "Platform/Engine/Engine.h"
#include "Services/Permissions/IPermissionsService.h"

#include <memory>

namespace Vorek::Systems::ApplicationPauseSystems::StartMessages {

namespace {
// The closing entity doubles as the command entity that StartMessageExecutor collects. The
// executor ignores Destructed messages when it looks for one on screen, so this one does not hold
// up its successor.
void Close(GameEntity& messageEntity)
{
    messageEntity.isDestructed(true);
    messageEntity.isExecuteStartMessageCommand(true);
}
} // namespace

void StartMessageAnswers::AcceptGDPR(Contexts& contexts, GameEntity& messageEntity, bool adsPersonalized)
{
    Close(messageEntity);
    CalculationsContext& calculations = *contexts.calculations;
    // The same event name is sent for either choice; only adsPersonalized tells them apart.
    Extentions::CalculationsExtensions::SendMetricEvent(
        calculations, std::make_shared<Metrics::Events::StartMessageEvent>("gdpr_accept", adsPersonalized));
    Extentions::CalculationsExtensions::GetStartMessagesInfo(calculations).ReplacePersonalizedAds(adsPersonalized);
    Platform::Engine::Debug::Log("GDPR accepted");
}

void StartMessageAnswers::AcceptBatteryRequest(Contexts& contexts, GameEntity& messageEntity,
                                               IPermissionsService& permissionsService)
{
    Close(messageEntity);
    // The event below is sent without looking at how the request turned out, so it counts
    // acceptances in the message, not exemptions granted.
    permissionsService.RequestIgnoringBatteryOptimizations();
    Extentions::CalculationsExtensions::SendMetricEvent(
        *contexts.calculations,
        std::make_shared<Metrics::Events::StartMessageBatteryEvent>("battery_optimizations_accept"));
}

} // namespace Vorek::Systems::ApplicationPauseSystems::StartMessages
