/*
 * Decides and shows the consent message purely through the shared helpers and its MessageId.
 */
#include "Systems/ApplicationPauseSystems/StartMessages/StartMessageGDPR.h"

#include "Constants.h"
#include "Systems/ApplicationPauseSystems/StartMessages/StartMessageEntities.h"

namespace Vorek::Systems::ApplicationPauseSystems {

bool StartMessageGDPR::CanBeExecuted(Contexts& contexts)
{
    return !StartMessages::WasShown(contexts, MessageId);
}

void StartMessageGDPR::Execute(Contexts& contexts)
{
    StartMessages::CreateMessageEntity(contexts, Constants::Views::StartMessageGDPR);
    // Recorded as soon as the entity exists, without waiting for an answer, so the next refill of
    // the batch leaves it out.
    StartMessages::MarkShown(contexts, MessageId);
}

} // namespace Vorek::Systems::ApplicationPauseSystems
