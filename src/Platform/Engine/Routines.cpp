#include "Platform/Engine/Routines.h"

#include <array>
#include <new>

namespace Vorek::Platform::Engine {

namespace Detail {

namespace {

// The frames kept on one thread. Once the thread's store is gone (at the thread's
// end), frames still ending go straight back to the heap.
struct FrameStore {
    std::array<std::array<void*, RoutineFramesKept>, RoutineFrameClasses> frames{};
    std::array<std::size_t, RoutineFrameClasses> counts{};

    FrameStore() = default;
    ~FrameStore();
    FrameStore(const FrameStore&) = delete;
    FrameStore& operator=(const FrameStore&) = delete;
};

thread_local bool storeGone = false;

FrameStore::~FrameStore()
{
    storeGone = true;
    for (std::size_t kind = 0; kind < RoutineFrameClasses; ++kind)
        for (std::size_t i = 0; i < counts[kind]; ++i) ::operator delete(frames[kind][i]);
}

FrameStore* Store()
{
    if (storeGone) return nullptr;
    thread_local FrameStore store;
    return &store;
}

// The class of a frame of `size` bytes: frames of one class share their storage.
// RoutineFrameClasses for a frame too large to keep.
std::size_t ClassOf(std::size_t size)
{
    const std::size_t kind = size == 0 ? 0 : (size - 1) / RoutineFrameClass;
    return kind < RoutineFrameClasses ? kind : RoutineFrameClasses;
}

} // namespace

void* TakeRoutineFrame(std::size_t size)
{
    const std::size_t kind = ClassOf(size);
    if (kind == RoutineFrameClasses) return ::operator new(size);
    if (FrameStore* store = Store(); store != nullptr && store->counts[kind] > 0)
        return store->frames[kind][--store->counts[kind]];
    // Made at the class's full size, so that any frame of the class fits it later.
    return ::operator new((kind + 1) * RoutineFrameClass);
}

void GiveBackRoutineFrame(void* frame, std::size_t size) noexcept
{
    const std::size_t kind = ClassOf(size);
    if (kind == RoutineFrameClasses) {
        ::operator delete(frame);
        return;
    }
    FrameStore* const store = Store();
    if (store == nullptr || store->counts[kind] == RoutineFramesKept) {
        ::operator delete(frame);
        return;
    }
    store->frames[kind][store->counts[kind]++] = frame;
}

} // namespace Detail

void Routine::Step(float deltaTime)
{
    if (done()) return;
    auto& promise = handle_.promise();
    if (started_) {
        // A wait ends on the first frame on which the time left reaches zero.
        if (promise.waitSeconds > 0.0f) {
            promise.waitSeconds -= deltaTime;
            if (promise.waitSeconds > 0.0f) return;
        }
    }
    started_ = true;
    handle_.resume();
    if (promise.failure) {
        auto failure = promise.failure;
        promise.failure = nullptr;
        std::rethrow_exception(failure);
    }
}

std::unique_ptr<Routine> RoutineRunner::Hold(Routine routine)
{
    if (spare_.empty()) return std::make_unique<Routine>(std::move(routine));
    std::unique_ptr<Routine> held = std::move(spare_.back());
    spare_.pop_back();
    *held = std::move(routine);
    return held;
}

void RoutineRunner::LetGo(std::unique_ptr<Routine> held) noexcept
{
    if (!held) return;
    held->Destroy();
    held->started_ = false;
    if (spare_.size() >= SpareHolders) return;
    try {
        spare_.push_back(std::move(held));
    } catch (const std::bad_alloc&) {
        // Not kept: the holder goes with `held`.
    }
}

void RoutineRunner::Start(Routine routine)
{
    std::unique_ptr<Routine> started = Hold(std::move(routine));
    try {
        started->Step(0.0f);
    } catch (...) {
        LetGo(std::move(started));
        throw;
    }
    if (started->done()) {
        LetGo(std::move(started));
        return;
    }
    routines_.push_back(std::move(started));
}

void RoutineRunner::Step(float deltaTime)
{
    // Routines started during this step first run in it (from Start) and are stepped
    // again from the next frame on.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) routines_[i]->Step(deltaTime);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i]->done()) {
            LetGo(std::move(routines_[i]));
            continue;
        }
        if (kept != i) routines_[kept] = std::move(routines_[i]);
        ++kept;
    }
    routines_.resize(kept);
}

void RoutineRunner::StopAll()
{
    // In the order started, as the list's own clearing goes; routines started while
    // the frames go stay.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) LetGo(std::move(routines_[i]));
    routines_.erase(routines_.begin(), routines_.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace Vorek::Platform::Engine
