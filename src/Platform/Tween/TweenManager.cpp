#include "Platform/Tween/TweenManager.h"

#include "Platform/Tween/PunchTween.h"
#include "Platform/Tween/RotationShakeTween.h"
#include "Platform/Tween/ShakeTween.h"
#include "Platform/Tween/ValueTween.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Vorek::Platform::Tween {

namespace {

TweenManager*& Installed()
{
    static TweenManager* installed = nullptr;
    return installed;
}

} // namespace

TweenManager::TweenManager(std::uint64_t seed) : random_(seed), previous_(Installed()) { Installed() = this; }

TweenManager::~TweenManager()
{
    // Another manager made later may still be installed; only restore if this one is.
    if (Installed() == this) Installed() = previous_;
}

TweenManager& TweenManager::Current()
{
    if (Installed() == nullptr) throw std::logic_error("No tween manager is installed.");
    return *Installed();
}

bool TweenManager::HasCurrent() { return Installed() != nullptr; }

void TweenManager::Update(float deltaTime)
{
    if (updating_ || callbacksRunning_ > 0)
        throw std::logic_error("TweenManager::Update: called from inside a tween callback.");
    DropEnded();
    updating_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{updating_};
    const double step = std::max(static_cast<double>(deltaTime), 0.0);
    // Callbacks may add tweens (the vector may grow) but never remove any; the new
    // ones wait for the next update.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens_[i];
        if (tween.parent_ == nullptr && tween.IsActive()) tween.Step(step);
    }
}

void TweenManager::DropEnded()
{
    // A tween can go once it and every sequence around it have ended: then nothing
    // reaches it any more. Mark first, then free, so no mark reads a freed sequence.
    for (auto& tween : tweens_) {
        tween->removable_ = true;
        for (const Tween* holder = tween.get(); holder != nullptr; holder = holder->parent_)
            if (holder->IsActive()) tween->removable_ = false;
    }
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& tween) { return tween->removable_; });
}

template <class T, class... Args>
T& TweenManager::Add(Args&&... args)
{
    auto tween = std::unique_ptr<T>(new T(*this, std::forward<Args>(args)...));
    T& added = *tween;
    tweens_.push_back(std::move(tween));
    return added;
}

Tween& TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                        float duration)
{
    return Add<Detail::ValueTween<float>>(std::move(getter), std::move(setter), endValue, duration);
}

Tween& TweenManager::To(std::function<Engine::Vector3()> getter, std::function<void(Engine::Vector3)> setter,
                        Engine::Vector3 endValue, float duration)
{
    return Add<Detail::ValueTween<Engine::Vector3>>(std::move(getter), std::move(setter), endValue, duration);
}

Tween& TweenManager::To(std::function<Engine::Color()> getter, std::function<void(Engine::Color)> setter,
                        Engine::Color endValue, float duration)
{
    return Add<Detail::ValueTween<Engine::Color>>(std::move(getter), std::move(setter), endValue, duration);
}

Tween& TweenManager::ShakePosition(Engine::Transform& target, float duration, Engine::Vector3 strength, int vibrato,
                                   float randomness, bool snapping, bool fadeOut)
{
    return Add<Detail::ShakeTween>(target, duration, strength, vibrato, randomness, snapping, fadeOut);
}

Tween& TweenManager::PunchPosition(Engine::Transform& target, Engine::Vector3 punch, float duration, int vibrato,
                                   float elasticity, bool snapping)
{
    return Add<Detail::PunchTween>(target, punch, duration, vibrato, elasticity, snapping);
}

Tween& TweenManager::ShakeRotation(Engine::Transform& target, float duration, Engine::Vector3 strength, int vibrato,
                                   float randomness, bool fadeOut)
{
    return Add<Detail::RotationShakeTween>(target, duration, strength, vibrato, randomness, fadeOut);
}

Sequence& TweenManager::CreateSequence() { return Add<Sequence>(); }

int TweenManager::Kill(const void* id, bool complete)
{
    if (id == nullptr) return 0;
    int killed = 0;
    // Tweens that callbacks add on the way are not looked at; ones they kill are
    // skipped as no longer running.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens_[i];
        if (tween.parent_ != nullptr || !tween.IsActive() || !tween.HasId(id)) continue;
        tween.Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillAll(bool complete)
{
    int killed = 0;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens_[i];
        if (tween.parent_ != nullptr || !tween.IsActive()) continue;
        tween.Kill(complete);
        ++killed;
    }
    return killed;
}

bool TweenManager::IsTweening(const void* id) const
{
    if (id == nullptr) return false;
    return std::any_of(tweens_.begin(), tweens_.end(), [id](const std::unique_ptr<Tween>& tween) {
        return tween->parent_ == nullptr && tween->IsActive() && tween->HasId(id);
    });
}

int TweenManager::activeCount() const
{
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::unique_ptr<Tween>& tween) {
        return tween->parent_ == nullptr && tween->IsActive();
    }));
}

Engine::Random& TweenManager::random()
{
    return Engine::Engine::HasCurrent() ? Engine::Engine::Current().random() : random_;
}

} // namespace Vorek::Platform::Tween
