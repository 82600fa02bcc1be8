/*
 * Sets up the diary entity at the start and later hands it the sample from which its view is made.
 * Initialize does not raise InNeedView, so a new diary stays without a view until that flag is set
 * elsewhere. The flag then brings the entity through the collector and Filter to Execute. The
 * swipe system holds a group but does no work.
 */
#include "Systems/UISystems/Diary/DiaryViewSystem.h"

#include "Configs/Configs.h"
#include "Configs/UI/DiaryConfig.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Services/ServicesEntity.h"
#include "Game/GameMatcher.h"
#include "Views/Diary/DiaryView.h"

#include <memory>

namespace Vorek::Systems::UISystems {

namespace {

// The diary's sorting group.
constexpr int DiarySortingGroup = 115;

} // namespace

DiaryViewSystem::DiaryViewSystem(GameContext& game, Contexts& contexts)
    : ReactiveSystem(game.CreateCollector(GameMatcher::InNeedView())), game_(game), contexts_(contexts)
{
}

void DiaryViewSystem::Initialize()
{
    if (game_.hasDiary()) return;
    GameEntity& diary = game_.SetDiary(std::make_shared<std::vector<std::shared_ptr<::DiaryNoteRDM>>>());
    diary.isSavableEntity(true);
    diary.isInteractable(true);
    diary.isIgnoredByInputSystem(true);
}

bool DiaryViewSystem::Filter(GameEntity& entity)
{
    // The flag is tested again because the collector gathers entities earlier than they are
    // handled, and it may have been cleared in between.
    return entity.hasDiary() && entity.isInNeedView() && !entity.hasView();
}

void DiaryViewSystem::Execute(std::vector<GameEntity*>& entities)
{
    ServicesContext& services = *contexts_.services;
    std::shared_ptr<Views::Diary::DiaryView> sample;
    // Each link is checked before the next is followed, as the service, its value and the diary
    // config can each be absent.
    if (services.hasConfigsService() && services.configsService().Value &&
        services.configsService().Value->DiaryConfig)
        sample = services.configsService().Value->DiaryConfig->diaryView;
    for (GameEntity* entity : entities) {
        entity->ReplacePoolObjectSample(sample, nullptr);
        // Once cleared, the flag can be added again later, which is what triggers this system
        // anew.
        entity->isInNeedView(false);
        // Order and sorting group are filled in only where missing, so values the entity already
        // carries are kept.
        if (!entity->hasOrderInLayer()) entity->AddOrderInLayer(0, 0);
        if (!entity->hasSortingGroupMember()) entity->AddSortingGroupMember(DiarySortingGroup);
    }
}

DiarySwipeSystem::DiarySwipeSystem(Contexts& contexts)
    : swiped_(contexts.game->GetGroup(GameMatcher::AllOf({GameComponentsLookup::Diary, GameComponentsLookup::SwipingObject,
                                                         GameComponentsLookup::PointerMoveEventId,
                                                         GameComponentsLookup::View})))
{
}

void DiarySwipeSystem::Execute()
{
    // The pages turn in the paging scroll view; the swiped diary needs nothing here.
    (void)swiped_;
}

} // namespace Vorek::Systems::UISystems
