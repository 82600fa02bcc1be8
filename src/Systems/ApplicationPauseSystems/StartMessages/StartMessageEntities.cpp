/*
 * Holds the steps the start messages have in common. A message asks WasShown to decide whether it
 * is due, then creates its entity and calls MarkShown when it is displayed. The record is kept in
 * the StartMessagesInfo entity of the calculations context.
 */
#include "Systems/ApplicationPauseSystems/StartMessages/StartMessageEntities.h"

#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Extentions/CalculationsExtensions.h"
#include "Game/GameEntity.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Vorek::Systems::ApplicationPauseSystems::StartMessages {

bool WasShown(Contexts& contexts, std::string_view id)
{
    const CalculationsEntity& info = Extentions::CalculationsExtensions::GetStartMessagesInfo(*contexts.calculations);
    const auto& shown = info.startMessagesInfo().ShownMessages;
    // A null list means that no message was shown yet.
    return shown && std::find(shown->begin(), shown->end(), id) != shown->end();
}

void MarkShown(Contexts& contexts, const std::string& id)
{
    CalculationsEntity& info = Extentions::CalculationsExtensions::GetStartMessagesInfo(*contexts.calculations);
    const auto& current = info.startMessagesInfo().ShownMessages;
    // The list is held by shared pointer, so it is copied and the component replaced. Appending in
    // place would alter the list for any other holder and bypass the replacement.
    auto shown = current ? std::make_shared<std::vector<std::string>>(*current)
                         : std::make_shared<std::vector<std::string>>();
    // Duplicates are not filtered out; callers check WasShown beforehand.
    shown->push_back(id);
    info.ReplaceStartMessagesInfo(shown);
}

GameEntity& CreateMessageEntity(Contexts& contexts, std::string_view viewPath)
{
    GameEntity& entity = contexts.game->CreateEntity();
    entity.isStartMessage(true);
    entity.isSavableEntity(true);
    entity.AddPoolObjectSamplePath(std::string(viewPath));
    entity.AddSortingGroupMember(Constants::SortingOrder::StartMessage);
    entity.AddOrderInLayer(0, 0);
    return entity;
}

} // namespace Vorek::Systems::ApplicationPauseSystems::StartMessages
