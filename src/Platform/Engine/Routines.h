#pragma once

// Engine-driven routines: code that waits across frames ("wait one second, then
// load the scene") written as a coroutine and stepped by the engine once a frame.
//
//     Routine WaitThenLoad(Scenes& scenes) {
//         co_await WaitForSeconds{1.0f};
//         scenes.LoadSceneAsync(1);
//     }
//     runner.Start(WaitThenLoad(scenes));

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace Vorek::Platform::Engine {

// Suspends the routine for the given frame time (scaled), or for one frame.
struct WaitForSeconds {
    float seconds;
};
struct NextFrame {};

class Routine {
public:
    struct promise_type {
        float waitSeconds = 0.0f;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(WaitForSeconds wait)
        {
            waitSeconds = wait.seconds;
            return {};
        }
        std::suspend_always await_transform(NextFrame)
        {
            waitSeconds = 0.0f;
            return {};
        }
    };

    Routine(Routine&& other) noexcept
        : handle_(std::exchange(other.handle_, {})), started_(std::exchange(other.started_, false))
    {
    }
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
            started_ = std::exchange(other.started_, false);
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    bool done() const { return !handle_ || handle_.done(); }

    // Advances by one frame of `deltaTime`; runs the routine on when its wait is over.
    // A failure inside the routine comes out of here.
    void Step(float deltaTime);

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    void Destroy()
    {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    std::coroutine_handle<promise_type> handle_;
    bool started_ = false;
};

// Runs the started routines, each once a frame, in the order they were started.
class RoutineRunner {
public:
    // The routine runs up to its first wait at once, as a started routine does.
    void Start(Routine routine);
    void Step(float deltaTime);
    void StopAll() { routines_.clear(); }
    std::size_t running() const { return routines_.size(); }

private:
    std::vector<std::unique_ptr<Routine>> routines_;
};

} // namespace Vorek::Platform::Engine
