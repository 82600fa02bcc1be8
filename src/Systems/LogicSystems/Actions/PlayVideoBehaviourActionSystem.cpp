/*
 * Execute turns each play command into a new game entity that carries the request as components;
 * the video itself is neither loaded nor played here.
 */
#include "Systems/LogicSystems/Actions/PlayVideoBehaviourActionSystem.h"

#include "Contexts/Contexts.h"
#include "Extentions/TagExtentions.h"
#include "Platform/Engine/Engine.h"
#include "Views/Video/VideoBehaviour.h"

namespace Vorek::Systems::LogicSystems {

PlayVideoBehaviourActionSystem::PlayVideoBehaviourActionSystem(Contexts& contexts)
    : contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::ExecuteReactionActions(), &LogicConfigMatcher::PlayVideoBehaviourAction()})))
{
}

void PlayVideoBehaviourActionSystem::Execute()
{
    GameContext& game = *contexts_.game;
    for (LogicConfigEntity* command : commands_.GetEntities()) {
        const PlayVideoBehaviourAction& action = command->playVideoBehaviourAction();
        // Checked before the entity is made, so a command without a behaviour leaves nothing
        // half-built behind.
        if (!action.VideoBehaviour) {
            Platform::Engine::Debug::LogError("Play video action without a video behaviour; tag: " + action.Tag);
            continue;
        }
        GameEntity& video = game.CreateEntity();
        video.isVideo(true);
        video.AddPoolObjectSample(action.VideoBehaviour, action.VideoBehaviour->GetParentContainer(contexts_));
        // The tag is optional: with an empty one the video entity is still made, but stays
        // untagged and no other holder loses its tag.
        if (!action.Tag.empty()) Extentions::TagExtentions::TakeOverTag(game, video, action.Tag);
    }
}

} // namespace Vorek::Systems::LogicSystems
