#pragma once
// Routines: C++20 coroutines resumed once per frame by the application, owned by a behaviour.
//
//   engine::Routine Blink(Ref<Image> img) { for (;;) { ...; co_await engine::WaitForSeconds{0.5f}; } }
//   behaviour->StartRoutine(Blink(img));
//
// Awaitables: NextFrame, WaitForSeconds (scaled), WaitForSecondsRealtime (unscaled), WaitUntil, WaitWhile,
// WaitForEndOfFrame, another Routine (started under the same owner, awaited to its end), a RoutineHandle.
// Every wait but the end of frame and a child that ends at once resumes no earlier than the next frame.
// With g++ 12: take coroutine parameters by value and keep a capturing lambda out of the co_await expression
// (build the WaitUntil first, then co_await it).

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Behaviour;
struct LifeToken;

struct NextFrame {};
struct WaitForSeconds { float seconds = 0; };
struct WaitForSecondsRealtime { float seconds = 0; };
struct WaitUntil { std::function<bool()> predicate; };
struct WaitWhile { std::function<bool()> predicate; };
struct WaitForEndOfFrame {};

struct RoutineState;
enum class RoutineWait { Ready, NextFrame, Seconds, RealSeconds, Until, While, EndOfFrame, Child };

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    // Started and neither finished nor stopped.
    bool IsRunning() const;
    bool IsDone() const { return !IsRunning(); }
    explicit operator bool() const { return !state_.expired(); }
    const std::weak_ptr<RoutineState>& state() const { return state_; }

private:
    std::weak_ptr<RoutineState> state_;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Awaiter {
        explicit Awaiter(RoutineWait k) : kind(k) {}
        RoutineWait kind;
        double seconds = 0;
        std::function<bool()> predicate;
        Routine* childRoutine = nullptr;  // lives in the awaiting frame
        std::weak_ptr<RoutineState> other;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle h);
        void await_resume() const noexcept {}
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::shared_ptr<RoutineState> state;
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(WaitForSecondsRealtime w);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        Awaiter await_transform(WaitForEndOfFrame);
        Awaiter await_transform(Routine& child);
        Awaiter await_transform(Routine&& child);
        Awaiter await_transform(RoutineHandle other);
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(handle_); }
    // Hands the coroutine over to whoever starts it.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Shared by the scheduler, the handles and the coroutine itself.
struct RoutineState {
    Routine::Handle handle;
    Behaviour* owner = nullptr;
    std::shared_ptr<LifeToken> ownerLife;
    bool done = false;
    bool stopped = false;
    bool running = false;
    RoutineWait wait = RoutineWait::Ready;
    std::int64_t earliestFrame = 0;
    double deadline = 0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> child;
    std::weak_ptr<RoutineState> parent;

    bool Finished() const { return done || stopped; }
};

}  // namespace engine
