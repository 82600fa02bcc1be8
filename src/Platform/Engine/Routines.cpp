#include "Platform/Engine/Routines.h"

namespace Vorek::Platform::Engine {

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

void RoutineRunner::Start(Routine routine)
{
    auto started = std::make_unique<Routine>(std::move(routine));
    started->Step(0.0f);
    if (!started->done()) routines_.push_back(std::move(started));
}

void RoutineRunner::Step(float deltaTime)
{
    // Routines started during this step first run in it (from Start) and are stepped
    // again from the next frame on.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) routines_[i]->Step(deltaTime);
    std::erase_if(routines_, [](const std::unique_ptr<Routine>& routine) { return routine->done(); });
}

} // namespace Vorek::Platform::Engine
