#pragma once

// The tween runner. One manager runs every tween of the game, stepped by frame time
// through Update, and installs itself as the current manager while it lives (the
// one created last wins, and the one before comes back when it goes). Tweens still
// running when the manager goes are dropped without callbacks.
//
// A frame of tweens allocates nothing once warm: the storage of the tweens dropped at
// the start of an Update is kept, kind by kind, and the next tweens of the kind are
// made in it anew (nothing of the one before stays); a dropped sequence leaves its
// timeline's buffer to the next sequence. Up to MaxSpare of each kind are kept.
//
//     auto& manager = TweenManager::Current();
//     manager.ShakePosition(cameraTransform, 0.3f, {0.0f, 0.5f, 0.0f}, 200).SetId(this);
//     ...
//     manager.Kill(this); // stops the shake where it stands

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/ValueTypes.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tween.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vorek::Platform::Engine {
class Transform;
}

namespace Vorek::Platform::Tween {

class TweenManager {
public:
    // `seed` seeds the manager's own generator, which shakes draw from while no
    // engine is installed.
    explicit TweenManager(std::uint64_t seed = 0);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The installed manager; fails with std::logic_error when none is.
    static TweenManager& Current();
    static bool HasCurrent();

    // Advances every running tween by `deltaTime` seconds (negative counts as zero).
    // Tweens created during the update start counting from the next one. Fails with
    // std::logic_error when called from inside a tween callback.
    void Update(float deltaTime);

    // Whether someone other than the application steps the manager: while set, the
    // application's frame leaves Update to them.
    bool manualUpdate() const { return manualUpdate_; }
    void manualUpdate(bool value) { manualUpdate_ = value; }

    // Tweens a value from what `getter` reads when the tween starts (after its delay)
    // to `endValue` over `duration` seconds, writing through `setter`; the last step
    // writes `endValue` exactly.
    Tween& To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
    Tween& To(std::function<Engine::Vector3()> getter, std::function<void(Engine::Vector3)> setter,
              Engine::Vector3 endValue, float duration);
    Tween& To(std::function<Engine::Color()> getter, std::function<void(Engine::Color)> setter,
              Engine::Color endValue, float duration);

    // Shakes the target's local position around where it stands when the shake
    // starts, for `duration` seconds:
    // - the shake heads for a new offset `vibrato` times a second (at least once over
    //   the whole shake) and moves linearly from one offset to the next;
    // - each new direction is the previous one reversed, then turned by a random
    //   angle of at most `randomness` degrees (clamped to [0, 180]); the first is the
    //   strength's own direction, turned the same way;
    // - the offset is that unit direction scaled axis by axis by `strength`, so axes
    //   where the strength is zero never move: a strength of (0, p, 0) shakes along Y
    //   only, by at most p. With one axis the direction turns in a plane through that
    //   axis, with two in their plane, with three about a random axis;
    // - with `fadeOut` each offset is scaled by the share of the shake still to come
    //   when it is reached, so the shake dies down linearly;
    // - with `snapping` the positions written are rounded to whole units;
    // - at the end the target is back exactly where it stood at the start. Moves
    //   made to the target by others during the shake (another shake, say) are kept:
    //   the shake only adds its own offset, so shakes on one target add up.
    // Killing the shake leaves the target where it stands. The shake stops by itself
    // when the target's object is destroyed. Random draws come from the installed
    // engine's generator, or from the manager's own one while no engine is installed.
    Tween& ShakePosition(Engine::Transform& target, float duration, Engine::Vector3 strength, int vibrato = 10,
                         float randomness = 90, bool snapping = false, bool fadeOut = true);

    // Shakes the target's local Euler angles (degrees) as ShakePosition shakes its
    // position, without snapping: the angles turn by at most `strength` axis by
    // axis and are back where they stood when the shake ends. A strength of one
    // number shakes all three axes by it.
    Tween& ShakeRotation(Engine::Transform& target, float duration, Engine::Vector3 strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
    Tween& ShakeRotation(Engine::Transform& target, float duration, float strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true)
    {
        return ShakeRotation(target, duration, Engine::Vector3{strength, strength, strength}, vibrato, randomness,
                             fadeOut);
    }

    // Punches the target's local position towards `punch` and back, like a struck
    // spring, for `duration` seconds. The punch swings `vibrato` times a second (at
    // least twice over the whole punch): the first swing goes to start + punch, each
    // later one to the other side, its reach shrinking linearly to nothing by the
    // end, the swings back past the start scaled by `elasticity` (clamped to [0, 1]:
    // 0 never goes back past the start). The target moves linearly from swing to
    // swing and is exactly back at its start at the end; with `snapping` positions
    // are rounded to whole units. Moves made by others meanwhile are kept, as with
    // ShakePosition; killing leaves the target where it stands.
    Tween& PunchPosition(Engine::Transform& target, Engine::Vector3 punch, float duration, int vibrato = 10,
                         float elasticity = 1.0f, bool snapping = false);

    // An empty sequence, to fill before the next Update.
    Sequence& CreateSequence();

    // Kills every running tween with this identifier (a null one matches nothing),
    // completing each first when `complete`; returns how many there were. Tweens
    // inside sequences are not looked at; the sequence is.
    int Kill(const void* id, bool complete = false);
    // Kills every running tween; returns how many there were.
    int KillAll(bool complete = false);
    // Whether a running tween (waiting out its delay or playing) has this identifier.
    bool IsTweening(const void* id) const;
    // Running tweens, a sequence counting once with what is inside it.
    int activeCount() const;

    // The generator shakes draw from.
    Engine::Random& random();

    // Storage kept for tweens to come, of each kind, and timeline buffers for sequences.
    static constexpr std::size_t MaxSpare = 512;

private:
    friend class Tween;

    // Value tweens of each value type, the two shakes, the punch and sequences.
    static constexpr std::size_t KindCount = 7;

    template <class T, class... Args>
    T& Add(Args&&... args);
    void DropEnded();
    // Ends the tween's life and keeps its storage for the next of its kind.
    void Recycle(Tween* tween) noexcept;

    // Stops Update from running inside a callback, where dropping tweens would pull
    // them from under the code that is calling back.
    class CallbackScope {
    public:
        explicit CallbackScope(TweenManager& manager) : manager_(manager) { ++manager_.callbacksRunning_; }
        ~CallbackScope() { --manager_.callbacksRunning_; }
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;

    private:
        TweenManager& manager_;
    };

    // Top-level and nested tweens alike, in creation order; ended ones are dropped at
    // the start of the next Update.
    std::vector<std::unique_ptr<Tween>> tweens_;
    // The tweens one DropEnded takes out, recycled once the list is whole again.
    std::vector<std::unique_ptr<Tween>> dropping_;
    std::array<std::vector<void*>, KindCount> spare_;
    std::vector<std::vector<Sequence::Item>> spareTimelines_;
    Engine::Random random_;
    int callbacksRunning_ = 0;
    bool updating_ = false;
    bool manualUpdate_ = false;
    TweenManager* previous_ = nullptr;
};

} // namespace Vorek::Platform::Tween
