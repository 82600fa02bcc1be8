#pragma once

// Tweens: changes that play out over frame time, run by a TweenManager. A tween
// waits out its delay, then plays for its duration and completes; it can be killed
// at any point, with or without jumping to its end first.
//
// Handles: the manager owns every tween and hands out references. A reference stays
// valid while the tween is active and until the start of the manager's next Update
// after it ended, so IsActive() can still be asked right after a tween completed or
// was killed; do not keep it longer. A tween inside a sequence lives as long as the
// sequence does. The manager keeps the storage of the tweens it drops and makes later
// tweens in it, so a reference kept past that point reaches another tween.
//
// Callbacks: OnComplete runs when the tween reaches its end (played out or through
// Complete/Kill(true)); OnKill runs whenever the tween ends, for whatever reason,
// after OnComplete when both run. Each runs at most once. A callback may create,
// kill or complete any tween, itself included.

#include "Platform/Engine/AnimationCurve.h"
#include "Platform/Tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Vorek::Platform::Engine {
class ScenePart;
}

namespace Vorek::Platform::Tween {

class TweenManager;
class Sequence;

namespace Detail {

// Watches a scene part without owning it: tells when the part is gone, that is when
// the object it was on has been destroyed, or when the part itself was freed. A part
// made without a scene object (a stand-alone transform) counts as present for as
// long as whoever made it keeps it.
class PartWatch {
public:
    explicit PartWatch(const Engine::ScenePart& part);
    bool gone() const;

private:
    const Engine::ScenePart* part_;
    std::weak_ptr<const Engine::ScenePart> owner_;
    bool shared_;
    bool hadObject_;
};

} // namespace Detail

class Tween {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // The identifier that TweenManager::Kill and IsTweening look for. Null (the
    // default) is no identifier: such tweens are reached through their handle only.
    Tween& SetId(const void* id);
    const void* id() const { return id_; }
    // A second identifier that Kill and IsTweening find the tween by as well (null
    // removes it): for a tween that belongs to its owner and to a group shared by
    // several owners.
    Tween& SetSecondId(const void* id);
    const void* secondId() const { return secondId_; }
    bool HasId(const void* id) const { return id != nullptr && (id_ == id || secondId_ == id); }
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);
    // OutQuad by default. A sequence plays its timeline linearly and keeps its ease
    // unused; the tweens in it ease themselves.
    Tween& SetEase(Ease ease);
    Ease ease() const { return ease_; }
    // Eases by an authored curve instead: the eased progress is the curve's value at
    // the progress through the duration (0 to 1), unclamped, so a curve may overshoot
    // or come back. The last step still puts the target exactly at its end.
    Tween& SetEase(Engine::AnimationCurve curve);
    bool hasEaseCurve() const { return curve_ != nullptr; }
    // Seconds to wait before playing (negative counts as zero). Fails with
    // std::logic_error once the tween has started or was placed in a sequence.
    Tween& SetDelay(float seconds);
    float delay() const { return static_cast<float>(delay_); }
    // Ties the tween to a scene part: the tween is killed (without completing) on the
    // first step after the part's object has been destroyed.
    Tween& SetLink(const Engine::ScenePart& part);

    // Playing time after the delay, in seconds.
    float duration() const { return static_cast<float>(duration_); }
    // Waiting out its delay or playing; false once completed or killed.
    bool IsActive() const { return state_ == State::Waiting || state_ == State::Playing; }
    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsComplete() const { return state_ == State::Completed; }
    // Placed in a sequence, which then steps it.
    bool IsNested() const { return parent_ != nullptr; }

    // Ends the tween where it stands, or jumps to its end first when `complete`.
    // Nothing happens to a tween that has already ended.
    void Kill(bool complete = false);
    // Jumps to the end (a sequence runs everything left in it) and completes.
    void Complete();
    // Rewinds a running tween to its start and plays it again: its delay is waited
    // out anew. Tweens in a sequence that had started are put back at their start
    // (latest first) and start again when the timeline reaches them; its callbacks
    // run again. Nothing happens to a tween that has ended (completed or killed) or
    // to one inside a sequence (restart the sequence).
    void Restart();

protected:
    Tween(TweenManager& manager, double duration);

    TweenManager& manager() const { return *manager_; }
    // The eased progress `time` seconds into playing.
    float EasedProgress(double time) const;
    // Whether `time` seconds into playing is the end.
    bool AtEnd(double time) const { return time >= duration_; }
    void SetDuration(double duration) { duration_ = duration; }

    // Once, when the delay is over, before the first Apply: read start values here.
    virtual void OnStart() {}
    // Puts the target where it belongs `time` seconds into playing, with time in
    // [0, duration]; `time == duration` puts it exactly at its end.
    virtual void Apply(double time) = 0;
    // When killed without completing, before the OnKill callback.
    virtual void OnKilled() {}
    // Restart puts a tween that had started back at its start: its target as at time 0.
    virtual void PutBackAtStart() { Apply(0.0); }
    // When rewound by Restart, after the tween was put back at its start.
    virtual void OnRewound() {}
    // True when the tween's own target is gone (besides any SetLink part).
    virtual bool TargetGone() const { return false; }

private:
    friend class TweenManager;
    friend class Sequence;

    enum class State { Waiting, Playing, Completed, Killed };

    void Step(double deltaTime) { GoTo(elapsed_ + deltaTime); }
    // Moves the tween to `time` seconds after it was created (delay included); time
    // never runs backwards.
    void GoTo(double time);
    void Finish();
    // Puts a started tween back at its start and makes it wait again.
    void Rewind();
    bool Lost() const;
    void Run(std::function<void()>& callback);
    double totalDuration() const { return delay_ + duration_; }

    TweenManager* manager_;
    double duration_;
    double delay_ = 0.0;
    double elapsed_ = 0.0;
    State state_ = State::Waiting;
    Ease ease_ = Ease::OutQuad;
    std::shared_ptr<const Engine::AnimationCurve> curve_;
    const void* id_ = nullptr;
    const void* secondId_ = nullptr;
    std::function<void()> onComplete_;
    std::function<void()> onKill_;
    std::optional<Detail::PartWatch> link_;
    Sequence* parent_ = nullptr;
    bool removable_ = false; // the manager's mark while it drops ended tweens
    std::uint8_t kind_ = 0;  // the manager's spare list the storage goes back to
};

} // namespace Vorek::Platform::Tween
