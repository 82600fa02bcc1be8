#pragma once

// A sequence: a timeline of tweens, pauses and callbacks that plays as one tween.
// Tweens placed in it stop being run by the manager on their own (Kill by id and
// IsTweening no longer see them); the sequence moves each along with its own time,
// so a tween placed after another reads its start values when the one before has
// ended. The timeline is fixed once the sequence has started playing.

#include "Platform/Tween/Tween.h"

#include <functional>
#include <vector>

namespace Vorek::Platform::Tween {

class Sequence final : public Tween {
public:
    // The tween plays from the current end of the timeline (its own delay included).
    Sequence& Append(Tween& tween);
    // The tween plays from where the last thing appended starts: together with it.
    Sequence& Join(Tween& tween);
    // A pause of `seconds` (negative counts as zero) at the end of the timeline.
    Sequence& AppendInterval(float seconds);
    // The callback runs when the timeline reaches its current end.
    Sequence& AppendCallback(std::function<void()> callback);
    // The tween plays from `seconds` (negative counts as zero) after the start of the
    // timeline, whatever was placed before; the timeline grows to hold it. A later
    // Join plays together with it.
    Sequence& Insert(float seconds, Tween& tween);
    // The callback runs when the timeline reaches `seconds`; the timeline grows to
    // hold it.
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    friend class TweenManager;

    struct Item {
        double at;
        Tween* tween; // null for a callback
        std::function<void()> callback;
        bool done = false;
    };

    explicit Sequence(TweenManager& manager);
    // Fails with std::logic_error when the timeline or the tween can no longer change.
    void CheckOpen() const;
    void Place(Tween& tween, double at);
    void Insert(Item item);
    void Extend(double end);

    void Apply(double time) override;
    void OnKilled() override;
    // The tweens inside are put back one by one, in OnRewound.
    void PutBackAtStart() override {}
    void OnRewound() override;

    std::vector<Item> items_; // by start time, in the order placed for equal starts
    double lastStart_ = 0.0;
};

} // namespace Vorek::Platform::Tween
