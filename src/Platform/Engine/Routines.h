#pragma once

// Engine-driven routines: code that waits across frames ("wait one second, then
// load the scene") written as a coroutine and stepped by the engine once a frame.
//
//     Routine WaitThenLoad(Scenes& scenes) {
//         co_await WaitForSeconds{1.0f};
//         scenes.LoadSceneAsync(1);
//     }
//     runner.Start(WaitThenLoad(scenes));
//
// A routine's frame (its locals and where it waits) comes from a store of the frames
// of ended routines, size class by size class and thread by thread, so a routine
// started every few frames allocates nothing once one of its size has ended.

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace Vorek::Platform::Engine {

namespace Detail {

// Frames of up to RoutineFrameClass * RoutineFrameClasses bytes are kept, up to
// RoutineFramesKept of each class; larger ones come from the heap and go back to it.
inline constexpr std::size_t RoutineFrameClass = 64;
inline constexpr std::size_t RoutineFrameClasses = 16;
inline constexpr std::size_t RoutineFramesKept = 32;

void* TakeRoutineFrame(std::size_t size);
void GiveBackRoutineFrame(void* frame, std::size_t size) noexcept;

} // namespace Detail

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

        static void* operator new(std::size_t size) { return Detail::TakeRoutineFrame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept
        {
            Detail::GiveBackRoutineFrame(frame, size);
        }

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
    friend class RoutineRunner;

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
    void StopAll();
    std::size_t running() const { return routines_.size(); }

private:
    static constexpr std::size_t SpareHolders = 32;

    // An empty holder for the routine, from the spare ones when there are.
    std::unique_ptr<Routine> Hold(Routine routine);
    // Ends the held routine (its frame goes) and keeps the holder.
    void LetGo(std::unique_ptr<Routine> held) noexcept;

    std::vector<std::unique_ptr<Routine>> routines_;
    // Holders of ended routines, each empty, for the next routines started.
    std::vector<std::unique_ptr<Routine>> spare_;
};

} // namespace Vorek::Platform::Engine
