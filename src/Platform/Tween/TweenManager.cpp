#include "Platform/Tween/TweenManager.h"

#include "Platform/Tween/PunchTween.h"
#include "Platform/Tween/RotationShakeTween.h"
#include "Platform/Tween/ShakeTween.h"
#include "Platform/Tween/ValueTween.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Vorek::Platform::Tween {

namespace {

TweenManager*& Installed()
{
    static TweenManager* installed = nullptr;
    return installed;
}

// The spare list each kind of tween keeps its storage in.
template <class T>
constexpr std::uint8_t KindOf()
{
    if constexpr (std::is_same_v<T, Detail::ValueTween<float>>)
        return 0;
    else if constexpr (std::is_same_v<T, Detail::ValueTween<Engine::Vector3>>)
        return 1;
    else if constexpr (std::is_same_v<T, Detail::ValueTween<Engine::Color>>)
        return 2;
    else if constexpr (std::is_same_v<T, Detail::ShakeTween>)
        return 3;
    else if constexpr (std::is_same_v<T, Detail::RotationShakeTween>)
        return 4;
    else if constexpr (std::is_same_v<T, Detail::PunchTween>)
        return 5;
    else {
        static_assert(std::is_same_v<T, Sequence>, "a tween kind without a spare list");
        return 6;
    }
}

} // namespace

TweenManager::TweenManager(std::uint64_t seed) : random_(seed), previous_(Installed()) { Installed() = this; }

TweenManager::~TweenManager()
{
    // Another manager made later may still be installed; only restore if this one is.
    if (Installed() == this) Installed() = previous_;
    tweens_.clear();
    for (std::vector<void*>& spare : spare_)
        for (void* storage : spare) ::operator delete(storage);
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
    // The list is whole again before any dropped tween's callbacks are destroyed, for
    // whatever their captures do as they go. Taken out of the member while in use, so
    // a drop reached from there works on a list of its own.
    std::vector<std::unique_ptr<Tween>> dropping = std::move(dropping_);
    dropping.reserve(tweens_.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i]->removable_) {
            dropping.push_back(std::move(tweens_[i]));
            continue;
        }
        if (kept != i) tweens_[kept] = std::move(tweens_[i]);
        ++kept;
    }
    tweens_.resize(kept);
    for (std::unique_ptr<Tween>& tween : dropping) Recycle(tween.release());
    dropping.clear();
    dropping_ = std::move(dropping);
}

void TweenManager::Recycle(Tween* tween) noexcept
{
    const std::uint8_t kind = tween->kind_;
    // The storage is where the whole object starts, whatever its kind.
    void* const storage = dynamic_cast<void*>(tween);
    if (kind == KindOf<Sequence>()) {
        // The timeline's buffer goes to the next sequence, emptied here as the
        // sequence's own end would have emptied it.
        std::vector<Sequence::Item> timeline = std::move(static_cast<Sequence*>(tween)->items_);
        timeline.clear();
        if (timeline.capacity() > 0 && spareTimelines_.size() < MaxSpare) {
            try {
                spareTimelines_.push_back(std::move(timeline));
            } catch (const std::bad_alloc&) {
                // Not kept; the buffer goes with the local.
            }
        }
    }
    tween->~Tween();
    std::vector<void*>& spare = spare_[kind];
    if (spare.size() < MaxSpare) {
        try {
            spare.push_back(storage);
            return;
        } catch (const std::bad_alloc&) {
        }
    }
    ::operator delete(storage);
}

template <class T, class... Args>
T& TweenManager::Add(Args&&... args)
{
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "tween storage comes from the plain operator new");
    static_assert(KindOf<Sequence>() + 1 == KindCount, "one spare list a kind");
    constexpr std::uint8_t kind = KindOf<T>();
    std::vector<void*>& spare = spare_[kind];
    const bool reused = !spare.empty();
    void* const storage = reused ? spare.back() : ::operator new(sizeof(T));
    if (reused) spare.pop_back();
    T* made = nullptr;
    try {
        made = new (storage) T(*this, std::forward<Args>(args)...);
    } catch (...) {
        // Back where it came from: the list has room for the one just taken.
        if (reused)
            spare.push_back(storage);
        else
            ::operator delete(storage);
        throw;
    }
    made->kind_ = kind;
    // Owned from here; freed by the plain delete if the list cannot grow.
    tweens_.push_back(std::unique_ptr<Tween>(made));
    return *made;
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

Sequence& TweenManager::CreateSequence()
{
    Sequence& sequence = Add<Sequence>();
    if (!spareTimelines_.empty()) {
        sequence.items_ = std::move(spareTimelines_.back());
        spareTimelines_.pop_back();
    }
    return sequence;
}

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
