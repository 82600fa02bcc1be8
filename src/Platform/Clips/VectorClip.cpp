#include "Platform/Clips/VectorClip.h"

#include "Platform/Engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Vorek::Platform::Clips {

namespace {

// Play times are summed in single precision: a time within this share of a frame
// below a frame's start counts as that frame, so that n steps of 1 / r land on frame n.
constexpr float FrameTolerance = 1e-3f;

int FrameCount(const VectorClip& clip) { return std::max(1, clip.frameCount); }

// The frames of play time up to `time`, rounding near misses up.
std::int64_t FramesAt(float time, float rate)
{
    // Held within the range of the count, so that a huge step cannot overflow it.
    const double frames = std::floor(static_cast<double>(time) * rate + FrameTolerance);
    return static_cast<std::int64_t>(std::clamp(frames, -1e18, 1e18));
}

} // namespace

void VectorClip::SetCurrentFrame(int frame, bool force)
{
    const int clamped = std::clamp(frame, 0, FrameCount(*this) - 1);
    if (clamped == currentFrame_ && !force) return;
    currentFrame_ = clamped;
    OnFrameChanged(*this);
}

VectorClip* ClipController::Clip()
{
    if (clip == nullptr && hasSceneObject()) clip = sceneObject().GetPart<VectorClip>();
    return clip;
}

void ClipController::Start() { Clip(); }

void ClipController::Update()
{
    if (!Engine::Engine::HasCurrent()) return;
    Advance(Engine::Engine::Current().time().deltaTime());
}

int ClipController::frameCount()
{
    const VectorClip* const played = Clip();
    return played != nullptr ? played->frameCount : 0;
}

int ClipController::currentFrame()
{
    const VectorClip* const played = Clip();
    return played != nullptr ? played->currentFrame() : 0;
}

void ClipController::Play() { GoToAndPlay(0); }

void ClipController::GoToAndPlay(int frame)
{
    playing_ = true;
    reachedEnd_ = false;
    time_ = 0.0f;
    ++run_;
    VectorClip* const played = Clip();
    if (played == nullptr) return;
    const int shown = std::clamp(frame, 0, FrameCount(*played) - 1);
    if (played->frameRate > 0.0f) time_ = static_cast<float>(shown) / played->frameRate;
    played->SetCurrentFrame(shown, true);
}

void ClipController::GoToFrame(int frame)
{
    VectorClip* const played = Clip();
    if (played == nullptr) return;
    const int shown = std::clamp(frame, 0, FrameCount(*played) - 1);
    time_ = played->frameRate > 0.0f ? static_cast<float>(shown) / played->frameRate : 0.0f;
    // An advance under way when a handler jumps ends there.
    ++run_;
    played->SetCurrentFrame(shown);
}

void ClipController::Stop()
{
    playing_ = false;
    reachedEnd_ = false;
    ++run_;
}

void ClipController::StopAndRewind()
{
    const bool wasPlaying = playing_;
    playing_ = false;
    reachedEnd_ = false;
    time_ = 0.0f;
    const std::uint64_t run = ++run_;
    if (VectorClip* const played = Clip()) played->SetCurrentFrame(0, wasPlaying);
    if (!wasPlaying || run_ != run) return;
    OnStop(*this);
}

void ClipController::Advance(float seconds)
{
    if (!(rateScale > 0.0f) || !std::isfinite(rateScale)) return;
    AdvancePlayTime(seconds * rateScale);
}

void ClipController::AdvancePlayTime(float seconds)
{
    if (!playing_ || !(seconds > 0.0f) || !std::isfinite(seconds)) return;
    VectorClip* const played = Clip();
    if (played == nullptr) return;
    const float rate = played->frameRate;
    if (!(rate > 0.0f) || !std::isfinite(rate)) return;
    const int count = FrameCount(*played);
    const float duration = static_cast<float>(count) / rate;
    const std::uint64_t run = run_;
    const std::int64_t before = FramesAt(time_, rate);
    float time = time_ + seconds;

    if (loopMode == LoopMode::Once) {
        const bool ends = FramesAt(time, rate) >= count;
        time_ = ends ? duration : time;
        const int target = ends ? count - 1 : static_cast<int>(std::min<std::int64_t>(FramesAt(time, rate), count - 1));
        // Frame by frame, so that whoever keeps per-frame data sees every frame; a
        // handler that plays or stops the clip ends this advance.
        for (int frame = played->currentFrame() + 1; frame <= target; ++frame) {
            played->SetCurrentFrame(frame);
            if (run_ != run) return;
        }
        if (played->currentFrame() > target) {
            played->SetCurrentFrame(target);
            if (run_ != run) return;
        }
        if (!ends) return;
        playing_ = false;
        reachedEnd_ = true;
        ++run_;
        OnStop(*this);
        return;
    }

    std::int64_t steps = FramesAt(time, rate) - before;
    // Whole turns beyond the first show nothing new: one turn raises every frame once.
    if (steps > count) steps = count + steps % count;
    time = std::fmod(time, duration);
    if (!(time < duration) || FramesAt(time, rate) >= count) time = 0.0f;
    time_ = time;
    int frame = played->currentFrame();
    for (std::int64_t i = 0; i < steps; ++i) {
        frame = frame + 1 < count ? frame + 1 : 0;
        played->SetCurrentFrame(frame);
        if (run_ != run) return;
    }
}

void ClipController::StepFrames(int frames)
{
    if (frames <= 0) return;
    VectorClip* const played = Clip();
    if (played == nullptr || !(played->frameRate > 0.0f)) return;
    AdvancePlayTime(static_cast<float>(frames) / played->frameRate);
}

void ClipController::RunToEnd()
{
    if (!playing_ || loopMode != LoopMode::Once) return;
    VectorClip* const played = Clip();
    if (played == nullptr || !(played->frameRate > 0.0f)) return;
    // Any advance past the end stops there.
    AdvancePlayTime(static_cast<float>(FrameCount(*played)) / played->frameRate);
}

} // namespace Vorek::Platform::Clips
