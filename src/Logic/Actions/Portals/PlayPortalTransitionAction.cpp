/*
 * Assembles the transition entity in a static helper, so a caller without a command entity can use
 * it and get the new entity back. The command's own run passes its stored colour and tag and
 * ignores the returned reference.
 */
#include "Logic/Actions/Portals/PlayPortalTransitionAction.h"

#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Extentions/TagExtentions.h"

namespace Vorek::Logic::Actions::Portals {

GameEntity& PlayPortalTransitionAction::ExecuteCommandImpl(Contexts& contexts, LogicConfigEntity*,
                                                           Platform::Engine::Color transitionColor,
                                                           const std::string& tag)
{
    GameContext& game = *contexts.game;
    GameEntity& video = game.CreateEntity();
    video.isVideo(true);
    video.AddRoomTransitionColor(transitionColor);
    video.isPortalVideoTransition(true);
    video.isInNeedView(true);
    video.isSavableEntity(true);
    video.AddPosition({0.0f, 0.0f, 0.0f});
    video.isBindToCameraPosition(true);
    video.AddSortingGroupMember(Constants::SortingOrder::PortalTransition);
    video.AddOrderInLayer(0, 0);
    // An empty tag is skipped, so an untagged transition takes no tag away from another entity.
    if (!tag.empty()) Extentions::TagExtentions::TakeOverTag(game, video, tag);
    // The entity was created by the game context and belongs to it; the caller gets a reference,
    // not ownership.
    return video;
}

void PlayPortalTransitionAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer)
{
    ExecuteCommandImpl(contexts, &commandContainer, transitionColor, tag);
}

} // namespace Vorek::Logic::Actions::Portals
