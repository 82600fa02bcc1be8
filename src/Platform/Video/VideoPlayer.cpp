/*
 * Play and Prepare only set flags when the clip is not ready; CompletePreparation later starts a
 * requested play. Update drives the same steps as the manual hooks, at most one preparation per
 * frame. State is changed before the matching event is raised, so handlers may call back into the
 * player.
 */
#include "Platform/Video/VideoPlayer.h"

#include "Platform/Engine/Engine.h"

namespace Vorek::Platform::Video {

namespace {
bool framesDriveVideos = false;
}

void VideoPlayer::DriveByFrameTime(bool value) { framesDriveVideos = value; }
bool VideoPlayer::drivenByFrameTimeByDefault() { return framesDriveVideos; }

void VideoPlayer::Prepare()
{
    if (prepared_ || preparing_) return;
    preparing_ = true;
}

void VideoPlayer::Play()
{
    ++playCount_;
    playRequested_ = true;
    if (prepared_) {
        // Under frame time the started event waits for the next Update instead of being raised
        // inside Play.
        BeginPlaying(!drivenByFrameTime);
        return;
    }
    Prepare();
}

void VideoPlayer::Stop()
{
    preparing_ = false;
    // Preparation is dropped too, so the next Play has to prepare again.
    prepared_ = false;
    playRequested_ = false;
    playing_ = false;
    startPending_ = false;
    time_ = 0.0f;
}

void VideoPlayer::BeginPlaying(bool raise)
{
    playing_ = true;
    time_ = 0.0f;
    startPending_ = !raise;
    if (raise) started(*this);
}

void VideoPlayer::CompletePreparation()
{
    if (!preparing_) return;
    preparing_ = false;
    prepared_ = true;
    prepareCompleted(*this);
    // A prepareCompleted handler may already have called Play or Stop; checking both flags avoids
    // a second start or an unwanted one.
    if (playRequested_ && !playing_) BeginPlaying(true);
}

void VideoPlayer::ReachLoopPoint()
{
    if (!playing_) return;
    time_ = 0.0f;
    // Cleared before the event, so a handler can call Play to start again.
    if (!isLooping) playing_ = false;
    loopPointReached(*this);
}

void VideoPlayer::Fail(const std::string& message)
{
    if (!preparing_ && !playing_) return;
    Stop();
    errorReceived(*this, message);
}

void VideoPlayer::Update()
{
    if (!drivenByFrameTime) return;
    if (preparing_) {
        if (!clip || clip->length <= 0.0f) {
            Fail("The clip '" + clipName() + "' cannot be loaded");
            return;
        }
        CompletePreparation();
        return;
    }
    if (!playing_) return;
    if (startPending_) {
        startPending_ = false;
        started(*this);
        // A started handler may have stopped the player.
        if (!playing_) return;
    }
    time_ += Engine::Engine::HasCurrent() ? Engine::Engine::Current().time().deltaTime() : 0.0f;
    // Time beyond the clip's length is discarded, as ReachLoopPoint restarts from 0.
    if (clip && time_ >= clip->length) ReachLoopPoint();
}

} // namespace Vorek::Platform::Video
