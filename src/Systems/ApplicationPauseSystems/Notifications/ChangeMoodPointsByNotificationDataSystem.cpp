/*
 * Turns judged mood notifications into commands that change Vorek's mood. It depends on
 * SetMoodResponseToNotificationSystem having added the response type in the same pass, before its
 * cleanup destroys the records. The mood itself is not touched here: the commands are new entities
 * in the logicConfig context.
 */
#include "Systems/ApplicationPauseSystems/Notifications/ChangeMoodPointsByNotificationDataSystem.h"

#include "Contexts/Contexts.h"
#include "Game/GameComponentsLookup.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Logic/ReactionsLogicExtentions.h"

namespace Vorek::Systems::ApplicationPauseSystems::Notifications {

ChangeMoodPointsByNotificationDataSystem::ChangeMoodPointsByNotificationDataSystem(Contexts& contexts)
    : contexts_(contexts),
      answered_(contexts.game->GetGroup(
          GameMatcher::AllOf({&GameMatcher::NotificationResponseType(), &GameMatcher::MoodNotificationPoints(),
                              &GameMatcher::NotificationData(), &GameMatcher::Foregrounded()})))
{
}

void ChangeMoodPointsByNotificationDataSystem::Execute()
{
    for (GameEntity* record : answered_.GetEntities()) {
        GameEntity* vorek = contexts_.game->vorekStateEntity();
        // Without a Vorek there is no target for the remaining records either, so the whole pass
        // ends.
        if (vorek == nullptr) return;
        int parameter = 0;
        float value = 0.0f;
        switch (record->notificationResponseType().Type) {
        case ::NotificationResponseType::InRange:
            parameter = GameComponentsLookup::Love;
            value = record->moodNotificationPoints().Good;
            break;
        case ::NotificationResponseType::Overdue:
            parameter = GameComponentsLookup::Shark;
            value = record->moodNotificationPoints().Bad;
            break;
        default:
            // An early answer creates neither a mood command nor a sound.
            continue;
        }
        // The command names its target by id, so Vorek must have one before the command is
        // created. An InRange record with Good 5 gives the value 5 for Love.
        const std::uint64_t vorekId = Logic::ReactionsLogicExtentions::EnsureUnsavableId(*vorek, *contexts_.services);
        contexts_.logicConfig->CreateEntity().AddChangeMoodParamCommand(value, parameter, vorekId);
        contexts_.logicConfig->CreateEntity().AddPlayMoodSoundCommand(parameter);
    }
}

} // namespace Vorek::Systems::ApplicationPauseSystems::Notifications
