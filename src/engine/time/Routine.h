#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct RoutineEntry;

// Waits a routine can co_await. A routine resumes in the routine phase of the frame in which its
// wait is over (end-of-frame waits at the end of the frame), never in the frame it suspended.
struct NextFrame {};
struct WaitForSeconds {
    float Seconds = 0.0f; // scaled time: stretches with the time scale, stands still at 0
};
struct WaitForSecondsRealtime {
    float Seconds = 0.0f; // unscaled time
};
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> Condition; // tested once a frame
};

class RoutineHandle;

// A stepwise routine: a C++20 coroutine resumed by the engine's loop. Start it with
// Component::StartCoroutine; co_await one of the waits above, a RoutineHandle (waits for that
// routine to end), or another Routine (runs it nested on the same component and waits for it).
//
// Beware of lambdas. A coroutine lambda's captures live in the lambda object, not in the
// routine's frame; the frame only points at them. Started from a temporary lambda, the routine
// reads freed stack memory from its first wait on:
//
//     StartCoroutine([this, count]() -> Routine {   // WRONG: the lambda dies at the ';'
//         co_await NextFrame{};
//         Blink(count);                               // reads the dead lambda's capture
//     }());
//
// The routine's parameters, on the other hand, are copied into its frame. Safe forms: a member
// or free function, or a lambda without captures that takes what it needs as parameters:
//
//     Routine BlinkRoutine(int count);                // a member: `this` and count are kept
//     StartCoroutine(BlinkRoutine(3));
//
//     StartCoroutine([](Component& self, int count) -> Routine {
//         co_await NextFrame{};
//         Blink(self, count);
//     }(*this, 3));
//
// A reference parameter still refers to the caller's object; pass by value what may go first.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineEntry* Entry = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            enum class Kind { Frame, Scaled, Unscaled, EndOfFrame, Until, Nested };
            Kind WaitKind = Kind::Frame;
            float Seconds = 0.0f;
            std::function<bool()> Condition;
            std::weak_ptr<RoutineEntry> Child;

            bool await_ready() const noexcept;
            void await_suspend(std::coroutine_handle<promise_type> h);
            void await_resume() const noexcept {}
        };

        static Awaiter Wait(Awaiter::Kind kind, float seconds = 0.0f) {
            Awaiter a;
            a.WaitKind = kind;
            a.Seconds = seconds;
            return a;
        }
        Awaiter await_transform(NextFrame) { return Wait(Awaiter::Kind::Frame); }
        Awaiter await_transform(WaitForSeconds w) { return Wait(Awaiter::Kind::Scaled, w.Seconds); }
        Awaiter await_transform(WaitForSecondsRealtime w) { return Wait(Awaiter::Kind::Unscaled, w.Seconds); }
        Awaiter await_transform(WaitForEndOfFrame) { return Wait(Awaiter::Kind::EndOfFrame); }
        Awaiter await_transform(WaitUntil w) {
            Awaiter a = Wait(Awaiter::Kind::Until);
            a.Condition = std::move(w.Condition);
            return a;
        }
        Awaiter await_transform(const RoutineHandle& handle);
        Awaiter await_transform(Routine nested);
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    // Hands the coroutine frame over to the scheduler.
    std::coroutine_handle<promise_type> Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    std::coroutine_handle<promise_type> _handle;
};

// Refers to a started routine; reads done once it has ended, stopped or never started.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineEntry> entry) : _entry(std::move(entry)) {}
    bool IsDone() const;
    const std::weak_ptr<RoutineEntry>& Entry() const { return _entry; }

private:
    std::weak_ptr<RoutineEntry> _entry;
};

} // namespace engine
