/*
 * Opens the diary on a resume if the platform's last notification carries the diary tag. The id
 * kept on the diary entity ties one notification to one opening, since the platform may report the
 * same one on later resumes.
 */
#include "Systems/ApplicationPauseSystems/OpenDiarySystem.h"

#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Services/Notifications/IGameNotificationsPlatform.h"

namespace Vorek::Systems::ApplicationPauseSystems {

using Platform::Ecs::AddedOrRemoved;

OpenDiarySystem::OpenDiarySystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector({AddedOrRemoved(GameMatcher::ApplicationPauseState())})),
      contexts_(contexts)
{
}

void OpenDiarySystem::Execute(std::vector<GameEntity*>& entities)
{
    ServicesContext& services = *contexts_.services;
    for (GameEntity* entity : entities) {
        // The collector also reports removals, so the state may be gone by now and must be tested
        // before it is read.
        if (!entity->hasApplicationPauseState() || entity->applicationPauseState().IsPaused) continue;
        if (!services.hasNotificationsService() || !services.notificationsService().Value) continue;
        const std::shared_ptr<::IGameNotification> notification =
            services.notificationsService().Value->GetLastNotification();
        if (!notification || notification->Data() != Constants::Notifications::DiaryNotificationTag) continue;

        GameEntity* diary = contexts_.game->diaryEntity();
        if (diary == nullptr) continue;
        // A notification without an id counts as -1, so a second one without an id is taken for
        // the same and skipped.
        const int id = notification->Id().value_or(-1);
        // That notification opened the diary already.
        if (diary->hasLastNotificationId() && diary->lastNotificationId().Id == id) continue;

        diary->ReplaceLastNotificationId(id);
        if (diary->hasDiaryNotificationSheduler()) diary->RemoveDiaryNotificationSheduler();
        diary->isInNeedView(true);
        const auto& notes = diary->diary().Notes;
        // The index is zero-based: 5 notes select note 4. With no notes the current note stays
        // unchanged, though the diary still opens.
        if (notes && !notes->empty()) diary->ReplaceDiaryCurrentNote(static_cast<int>(notes->size()) - 1);
    }
}

} // namespace Vorek::Systems::ApplicationPauseSystems
