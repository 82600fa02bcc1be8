#include "Platform/Tween/Tween.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Tween/TweenManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Vorek::Platform::Tween {

namespace Detail {

PartWatch::PartWatch(const Engine::ScenePart& part)
    : part_(&part), owner_(part.weak_from_this()), shared_(!owner_.expired()), hadObject_(part.hasSceneObject())
{
}

bool PartWatch::gone() const
{
    // A freed part cannot be asked about its object, so the ownership check comes first.
    if (shared_ && owner_.expired()) return true;
    return hadObject_ && !part_->hasSceneObject();
}

} // namespace Detail

// Written so that a NaN duration counts as zero too.
Tween::Tween(TweenManager& manager, double duration) : manager_(&manager), duration_(duration > 0.0 ? duration : 0.0)
{
}

Tween::~Tween() = default;

Tween& Tween::SetId(const void* id)
{
    id_ = id;
    return *this;
}

Tween& Tween::SetSecondId(const void* id)
{
    secondId_ = id;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback)
{
    onKill_ = std::move(callback);
    return *this;
}

Tween& Tween::SetEase(Ease ease)
{
    ease_ = ease;
    return *this;
}

Tween& Tween::SetEase(Engine::AnimationCurve curve)
{
    curve_ = std::make_shared<const Engine::AnimationCurve>(std::move(curve));
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    // A sequence placed the tween by its length at the time, and a started tween has
    // already been timed against its delay.
    if (parent_ != nullptr) throw std::logic_error("Tween::SetDelay: the tween is already in a sequence.");
    if (state_ != State::Waiting || elapsed_ > 0.0)
        throw std::logic_error("Tween::SetDelay: the tween has already started.");
    delay_ = std::max(static_cast<double>(seconds), 0.0);
    return *this;
}

Tween& Tween::SetLink(const Engine::ScenePart& part)
{
    link_.emplace(part);
    return *this;
}

void Tween::Kill(bool complete)
{
    if (!IsActive()) return;
    if (complete) {
        Complete();
        return;
    }
    state_ = State::Killed;
    OnKilled();
    Run(onKill_);
}

void Tween::Complete()
{
    if (!IsActive()) return;
    GoTo(std::max(elapsed_, totalDuration()));
}

void Tween::Restart()
{
    if (!IsActive() || parent_ != nullptr) return;
    Rewind();
}

void Tween::Rewind()
{
    if (state_ == State::Playing || state_ == State::Completed) PutBackAtStart();
    state_ = State::Waiting;
    elapsed_ = 0.0;
    OnRewound();
}

float Tween::EasedProgress(double time) const
{
    if (duration_ <= 0.0) return 1.0f;
    const float progress = static_cast<float>(time / duration_);
    if (curve_ != nullptr) return curve_->Evaluate(progress < 0.0f ? 0.0f : (progress > 1.0f ? 1.0f : progress));
    return Evaluate(ease_, progress);
}

void Tween::GoTo(double time)
{
    if (!IsActive()) return;
    if (Lost()) {
        Kill();
        return;
    }
    elapsed_ = std::max(elapsed_, time);
    if (elapsed_ < delay_) return;
    if (state_ == State::Waiting) {
        state_ = State::Playing;
        OnStart();
    }
    const double played = std::min(elapsed_ - delay_, duration_);
    Apply(played);
    // Apply may have run callbacks (a sequence's) that ended the tween already.
    if (IsActive() && played >= duration_) Finish();
}

void Tween::Finish()
{
    state_ = State::Completed;
    Run(onComplete_);
    Run(onKill_);
}

bool Tween::Lost() const { return TargetGone() || (link_.has_value() && link_->gone()); }

void Tween::Run(std::function<void()>& callback)
{
    // Each callback runs once; taking it out first also lets it replace itself safely.
    auto running = std::move(callback);
    callback = nullptr;
    if (!running) return;
    TweenManager::CallbackScope scope(*manager_);
    running();
}

} // namespace Vorek::Platform::Tween
