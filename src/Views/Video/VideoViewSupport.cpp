/*
 * Holds the steps the video views have in common: queueing the end of a video as logic commands,
 * finding the main camera, and holding the game block. GameBlockHold pairs each Acquire with at
 * most one Release, whatever the number of calls from the view.
 */
#include "Views/Video/VideoViewSupport.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Services/Camera/IEngineCamera.h"
#include "Services/UITextHud/GameBlocks.h"
#include "UI/UIEntity.h"

namespace Vorek::Views::Video {

void SendVideoCompleteAndDestroy(::Contexts& contexts, ::GameEntity& entity, const void* view)
{
    // The id must exist before the commands are queued, because the destruction finds the entity
    // by it.
    Logic::ReactionsLogicExtentions::EnsureUnsavableId(entity, *contexts.services);
    Logic::ReactionsLogicExtentions::FireEventAndDestroy(contexts, entity, ::GameLogicEvent::VideoComplete,
                                                         Logic::LogicCommandIterator::IdentityHashCode(view));
}

void SendVideoComplete(::Contexts& contexts, ::GameEntity& entity, const void* view)
{
    Logic::ReactionsLogicExtentions::EnsureUnsavableId(entity, *contexts.services);
    Logic::ReactionsLogicExtentions::TriggerGameEventCommand(contexts, entity, ::GameLogicEvent::VideoComplete,
                                                             Logic::LogicCommandIterator::IdentityHashCode(view));
}

Platform::Engine::Camera* MainCamera(::Contexts& contexts)
{
    if (!contexts.services->hasEngineMainCamera() || !contexts.services->engineMainCamera().Value) return nullptr;
    return &contexts.services->engineMainCamera().Value->Camera();
}

void GameBlockHold::Take(::Contexts& contexts)
{
    if (held_) return;
    ::UIEntity* const root = contexts.uI->uIRootEntity();
    // Without a root nothing is held, so a later Take can try again.
    if (root == nullptr) return;
    held_ = true;
    root_.Set(*root);
    Services::UITextHud::GameBlocks::Acquire(*root);
}

void GameBlockHold::Release()
{
    // Views release both at the end and on the way back to the pool; the second call stops here.
    if (!held_) return;
    held_ = false;
    ::UIEntity* const root = root_.Get();
    root_.Reset();
    // The tracked root may be gone by now; then only the hold's own state is cleared.
    if (root != nullptr) Services::UITextHud::GameBlocks::Release(*root);
}

std::string VideoErrorText(const std::string& view, const std::string& clip, const std::string& message)
{
    return view + ": the video '" + clip + "' failed (" + message + "); it ends here.";
}

} // namespace Vorek::Views::Video
