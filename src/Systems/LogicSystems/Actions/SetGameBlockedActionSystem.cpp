/*
 * Execute passes each command's flag on to the UI root entity, where the story's block is kept.
 */
#include "Systems/LogicSystems/Actions/SetGameBlockedActionSystem.h"

#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"
#include "Services/UITextHud/GameBlocks.h"

namespace Vorek::Systems::LogicSystems {

SetGameBlockedActionSystem::SetGameBlockedActionSystem(Contexts& contexts)
    : contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::ExecuteReactionActions(), &LogicConfigMatcher::SetGameBlockedAction()})))
{
}

void SetGameBlockedActionSystem::Execute()
{
    // The commands write the same block, so when a pass holds several, the last one handled
    // decides.
    for (LogicConfigEntity* command : commands_.GetEntities()) {
        const bool isBlocked = command->setGameBlockedAction().IsBlocked;
        UIEntity* root = contexts_.uI->uIRootEntity();
        // Without a root each command logs the value it asked for: a block followed by an unblock
        // gives "True", then "False".
        if (root == nullptr) {
            Platform::Engine::Debug::LogError(std::string("No UI root to set GameBlocked: ") +
                                              (isBlocked ? "True" : "False"));
            continue;
        }
        // The story's own block, kept apart from the HUD's and the views' blocks.
        Services::UITextHud::GameBlocks::SetStoryBlock(*root, isBlocked);
    }
}

} // namespace Vorek::Systems::LogicSystems
