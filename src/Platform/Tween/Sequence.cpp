/*
 * Builds a timeline of tweens and callbacks sorted by start time and plays it as one tween. The
 * placing methods record where the latest entry starts, for Join, and grow the duration, for
 * Append; they throw once time has passed or the sequence is nested. Apply then hands each entry
 * that is due its own local time, while rewinding and killing are passed on to the tweens inside.
 */
#include "Platform/Tween/Sequence.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Vorek::Platform::Tween {

Sequence::Sequence(TweenManager& manager) : Tween(manager, 0.0) {}

Sequence& Sequence::Append(Tween& tween)
{
    // After a 1 second tween, one with a 0.5 second delay and 1 second of play is placed at 1 and
    // moves the end to 2.5.
    Place(tween, duration_);
    return *this;
}

Sequence& Sequence::Join(Tween& tween)
{
    Place(tween, lastStart_);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    CheckOpen();
    // A Join after this runs alongside the pause, while an Append waits until it is over.
    lastStart_ = duration_;
    Extend(duration_ + std::max(static_cast<double>(seconds), 0.0));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    CheckOpen();
    lastStart_ = duration_;
    Insert({duration_, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::Insert(float seconds, Tween& tween)
{
    Place(tween, std::max(static_cast<double>(seconds), 0.0));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback)
{
    CheckOpen();
    const double at = std::max(static_cast<double>(seconds), 0.0);
    lastStart_ = at;
    Insert({at, nullptr, std::move(callback)});
    Extend(at);
    return *this;
}

void Sequence::CheckOpen() const
{
    // Elapsed time is checked too, because a sequence still waiting out its delay has already been
    // stepped.
    if (state_ != State::Waiting || elapsed_ > 0.0)
        throw std::logic_error("Sequence: the sequence has already started.");
    // Whatever holds this sequence timed it by its length when it was placed.
    if (parent_ != nullptr) throw std::logic_error("Sequence: the sequence is inside another sequence.");
}

void Sequence::Place(Tween& tween, double at)
{
    CheckOpen();
    if (&tween == this) throw std::logic_error("Sequence: a sequence cannot hold itself.");
    if (tween.manager_ != manager_) throw std::logic_error("Sequence: the tween belongs to another manager.");
    if (tween.parent_ != nullptr) throw std::logic_error("Sequence: the tween is already in a sequence.");
    if (tween.state_ != State::Waiting || tween.elapsed_ > 0.0)
        throw std::logic_error("Sequence: the tween has already started or ended.");
    tween.parent_ = this;
    lastStart_ = at;
    Insert({at, &tween, nullptr});
    Extend(at + tween.totalDuration());
}

void Sequence::Insert(Item item)
{
    // The upper bound puts an entry behind those with the same start, so equal starts run in the
    // order they were placed.
    const auto after = std::upper_bound(items_.begin(), items_.end(), item.at,
                                        [](double at, const Item& placed) { return at < placed.at; });
    items_.insert(after, std::move(item));
}

void Sequence::Extend(double end) { SetDuration(std::max(duration_, end)); }

void Sequence::Apply(double time)
{
    // The timeline is fixed while playing, so indices stay put even when callbacks
    // create tweens; each step stops as soon as a callback has ended the sequence.
    for (std::size_t i = 0; i < items_.size() && IsActive(); ++i) {
        Item& item = items_[i];
        if (item.at > time) break;
        if (item.tween != nullptr) {
            // An ended tween ignores this call, so passing it again on later steps is harmless.
            item.tween->GoTo(time - item.at);
        } else if (!item.done) {
            // Marked before the call, so a callback that completes this sequence does not run a
            // second time from the nested Apply.
            item.done = true;
            // A copy runs, so a restarted timeline has the callback again.
            std::function<void()> callback = item.callback;
            Run(callback);
        }
    }
}

void Sequence::OnRewound()
{
    // Going backwards lets the earliest of several tweens on one target write last, leaving its
    // start value in place.
    for (std::size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        item.done = false;
        if (item.tween != nullptr && item.tween->state_ != State::Killed) item.tween->Rewind();
    }
}

void Sequence::OnKilled()
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].tween != nullptr) items_[i].tween->Kill();
}

} // namespace Vorek::Platform::Tween
