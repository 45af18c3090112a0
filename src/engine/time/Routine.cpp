/*
 * Connects co_await inside a routine to the scheduler: await_transform describes the wait,
 * await_ready may skip it, and await_suspend records it in the routine's entry.
 */
#include "engine/time/Routine.h"

#include <exception>
#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends here; whoever waits for it goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed: unknown exception");
    }
}

bool Routine::promise_type::Awaiter::await_ready() const noexcept {
    // Only a nested wait can be over already; a child that has ended or never started lets the
    // parent go on without suspending.
    if (WaitKind != Kind::Nested) return false;
    const auto child = Child.lock();
    return !child || child->Finished;
}

void Routine::promise_type::Awaiter::await_suspend(std::coroutine_handle<promise_type> h) {
    Engine::Current()->Routines().Suspend(*h.promise().Entry, *this);
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const RoutineHandle& handle) {
    Awaiter a = Wait(Awaiter::Kind::Nested);
    a.Child = handle.Entry();
    return a;
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine nested) {
    // Start runs the child at once up to its first wait, so a child that never waits costs its
    // parent no frame. The child shares the parent's owner and stops with it.
    RoutineHandle handle = Engine::Current()->Routines().Start(*Entry->Owner, std::move(nested));
    return await_transform(handle);
}

bool RoutineHandle::IsDone() const {
    const auto entry = _entry.lock();
    return !entry || entry->Finished;
}

} // namespace engine
