/*
 * Plays one clip under a game block and reports its end to the story. InitPoolObj subscribes,
 * takes the block and starts the player; the loop point or an error then leads to OnEndVideo,
 * while UninitPoolObj cuts the showing short. The playing_ flag is shared by these paths and lets
 * only the first end count.
 */
#include "Views/Video/VideoPlayerWithUIBlockBehaviour.h"

#include "ComponentListeners/IViewController.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Video/VideoPlayer.h"

using Vorek::Platform::Video::VideoPlayer;

// The handlers capture this, so they must leave the player before the view does.
VideoPlayerWithUIBlockBehaviour::~VideoPlayerWithUIBlockBehaviour() { Unsubscribe(); }

void VideoPlayerWithUIBlockBehaviour::Subscribe()
{
    Unsubscribe();
    if (player == nullptr) return;
    endToken_ = player->loopPointReached.Add([this](VideoPlayer&) { OnEndVideo(); });
    errorToken_ = player->errorReceived.Add([this](VideoPlayer&, const std::string& message) { OnError(message); });
}

void VideoPlayerWithUIBlockBehaviour::Unsubscribe()
{
    if (player == nullptr) return;
    if (endToken_ != 0) player->loopPointReached.Remove(endToken_);
    if (errorToken_ != 0) player->errorReceived.Remove(errorToken_);
    endToken_ = 0;
    errorToken_ = 0;
}

void VideoPlayerWithUIBlockBehaviour::InitPoolObj()
{
    VideoBehaviour::InitPoolObj();
    Subscribe();
    // Checked before the block is taken, so the game is not blocked when there is no clip to play.
    if (contexts == nullptr || player == nullptr) return;
    block_.Take(*contexts);
    playing_ = true;
    player->Play();
    player->targetCamera = ::Vorek::Views::Video::MainCamera(*contexts);
}

void VideoPlayerWithUIBlockBehaviour::UninitPoolObj()
{
    VideoBehaviour::UninitPoolObj();
    // Unsubscribed before Stop, so nothing raised by stopping can count as an end.
    Unsubscribe();
    if (playing_ && player != nullptr) player->Stop();
    playing_ = false;
    block_.Release();
}

void VideoPlayerWithUIBlockBehaviour::OnEndVideo()
{
    if (!playing_) return;
    playing_ = false;
    // Released before the entity is looked up, so the block goes even when there is no one to
    // report for.
    block_.Release();
    ::Vorek::ComponentListeners::IViewController* const view = View();
    ::GameEntity* const entity = view != nullptr ? view->Entity() : nullptr;
    if (contexts == nullptr || entity == nullptr) return;
    ::Vorek::Views::Video::SendVideoCompleteAndDestroy(*contexts, *entity, this);
}

void VideoPlayerWithUIBlockBehaviour::OnError(const std::string& message)
{
    ::Vorek::Platform::Engine::Debug::LogError(::Vorek::Views::Video::VideoErrorText(
        "VideoPlayerWithUIBlockBehaviour", player != nullptr ? player->clipName() : std::string(), message));
    OnEndVideo();
}
