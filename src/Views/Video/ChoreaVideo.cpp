/*
 * Plays one randomly drawn clip for a bound entity and reports through that entity how the
 * preparation went. Binding starts the player and a timed wait together, and whichever ends first
 * decides the outcome. The player's prepared event cancels the wait and shows the sprite, while
 * the end of the wait, a player error or a missing clip or player leads to OnWaitOver, which hides
 * the sprite and sets the entity's chorea time to zero. Update drives the wait, and UninitPoolObj
 * undoes the binding so that the pooled object can serve another entity.
 */
#include "Views/Video/ChoreaVideo.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Video/VideoPlayer.h"
#include "Views/Video/VideoViewSupport.h"

#include <cstdint>

using Vorek::Platform::Engine::Debug;
using Vorek::Platform::Engine::Engine;
using Vorek::Platform::Video::VideoPlayer;

namespace {

// The two flags together tell the stage: false and false while waiting, true and false when
// prepared in time, true and true when the chorea is over. Add is used for the first report and
// Replace afterwards, since the component may already be there.
void SetViewData(::GameEntity& entity, bool prepared, bool hasSound)
{
    if (entity.hasChoreaVideoViewData())
        entity.ReplaceChoreaVideoViewData(prepared, hasSound);
    else
        entity.AddChoreaVideoViewData(prepared, hasSound);
}

void ShowSprite(Vorek::Platform::Render::SpriteRenderer* sprite, bool shown)
{
    if (sprite != nullptr) sprite->enabled = shown;
}

} // namespace

// The handlers given to the player capture this, so they must be gone before the object is.
ChoreaVideo::~ChoreaVideo() { Unsubscribe(); }

void ChoreaVideo::Play()
{
    if (player == nullptr) return;
    player->isLooping = true;
    player->Play();
}

void ChoreaVideo::Stop()
{
    if (player != nullptr) player->Stop();
}

void ChoreaVideo::BindPullObjComponentsToEntity(::GameEntity* entity)
{
    EntityViewPoolObj::BindPullObjComponentsToEntity(entity);
    if (entity == nullptr) return;
    entity_ = entity;
    // Kept beside the pointer so that a later callback can tell this entity from another one
    // living in the same object.
    entityCreationIndex_ = entity->creationIndex();
    if (clips.empty() || player == nullptr) {
        EndNow(clips.empty() ? "it has no clips" : "it has no player");
        return;
    }
    // The index must stay below the size, so the draw counts on an exclusive upper bound: with 3
    // clips it gives 0, 1 or 2.
    const int index = Engine::Current().random().Range(0, static_cast<int>(clips.size()));
    player->clip = clips[static_cast<std::size_t>(index)];
    if (player->hasSceneObject()) player->sceneObject().SetActive(true);
    if (contexts != nullptr) player->targetCamera = Vorek::Views::Video::MainCamera(*contexts);

    // A second binding without UninitPoolObj in between would otherwise overwrite the tokens and
    // leave the old handlers on the player for good.
    Unsubscribe();
    prepareToken_ = player->prepareCompleted.Add([this](VideoPlayer&) { OnPrepareCompleted(); });
    errorToken_ = player->errorReceived.Add([this](VideoPlayer& failed, const std::string& message) {
        EndNow("the video '" + failed.clipName() + "' failed (" + message + ")");
    });
    player->Prepare();
    ShowSprite(spriteRenderer, false);
    Play();

    // A wait left from an earlier binding must not end the chorea of this one.
    StopWait();
    waitWhileVideoPreperedCoroutine.emplace(WaitWhileVideoPrepered());
    StepRoutine(0.0f);

    SetViewData(*entity, false, false);
}

void ChoreaVideo::UninitPoolObj()
{
    // After the base class has let go, the handlers and the wait are dropped before the player
    // stops, so neither can report for an entity that is no longer shown.
    EntityViewPoolObj::UninitPoolObj();
    Unsubscribe();
    StopWait();
    Stop();
    entity_ = nullptr;
    entityCreationIndex_ = -1;
}

void ChoreaVideo::Unsubscribe()
{
    if (player == nullptr) return;
    // A token of 0 means not subscribed, which makes repeated calls harmless.
    if (prepareToken_ != 0) player->prepareCompleted.Remove(prepareToken_);
    if (errorToken_ != 0) player->errorReceived.Remove(errorToken_);
    prepareToken_ = 0;
    errorToken_ = 0;
}

void ChoreaVideo::StopWait()
{
    // While the routine is being stepped, this may be called from inside it, and destroying a
    // coroutine that is still running is undefined behaviour. The flag leaves the reset to
    // StepRoutine, once Step has returned.
    if (stepping_)
        stopped_ = true;
    else
        waitWhileVideoPreperedCoroutine.reset();
}

// Without a current engine the wait is stepped by zero seconds, so it does not get any shorter.
void ChoreaVideo::Update() { StepRoutine(Engine::HasCurrent() ? Engine::Current().time().deltaTime() : 0.0f); }

void ChoreaVideo::StepRoutine(float deltaTime)
{
    if (!waitWhileVideoPreperedCoroutine) return;
    stepping_ = true;
    stopped_ = false;
    try {
        waitWhileVideoPreperedCoroutine->Step(deltaTime);
    } catch (...) {
        // Were the mark left set, later StopWait calls would only raise the flag and the wait
        // would stay in place.
        stepping_ = false;
        waitWhileVideoPreperedCoroutine.reset();
        throw;
    }
    stepping_ = false;
    if (stopped_ || waitWhileVideoPreperedCoroutine->done()) waitWhileVideoPreperedCoroutine.reset();
    stopped_ = false;
}

Vorek::Platform::Engine::Routine ChoreaVideo::WaitWhileVideoPrepered()
{
    // OnWaitOver is reached only if the routine is still alive after the delay; destroying it
    // earlier is what cancels the timeout.
    co_await Vorek::Platform::Engine::WaitForSeconds{PreparationWait};
    OnWaitOver();
}

void ChoreaVideo::OnPrepareCompleted()
{
    // The wait goes first, so that the timeout cannot overrule a clip that is ready. The entity
    // then counts only if it is enabled and still has the creation index noted at binding.
    StopWait();
    ::GameEntity* const entity =
        entity_ != nullptr && entity_->isEnabled() && entity_->creationIndex() == entityCreationIndex_ ? entity_ : nullptr;
    ShowSprite(spriteRenderer, true);
    if (entity != nullptr) SetViewData(*entity, true, false);
}

void ChoreaVideo::OnWaitOver()
{
    ::GameEntity* const entity =
        entity_ != nullptr && entity_->isEnabled() && entity_->creationIndex() == entityCreationIndex_ ? entity_ : nullptr;
    ShowSprite(spriteRenderer, false);
    if (entity == nullptr) return;
    // Zero time left makes the chorea count as run out; an entity without the component is not
    // given one.
    if (entity->hasChoreaVideo()) entity->ReplaceChoreaVideo(0.0f);
    SetViewData(*entity, true, true);
}

void ChoreaVideo::EndNow(const std::string& problem)
{
    Debug::LogError("ChoreaVideo '" + templateName + "': " + problem + "; the chorea ends here.");
    // Without this the routine could still call OnWaitOver a second time after the failure.
    StopWait();
    OnWaitOver();
}
