/*
 * Keeps started routines and delayed calls and moves them on from two points of the frame. Start
 * runs a routine up to its first wait, where Suspend notes what it waits for; RunFrameWaits and
 * RunEndOfFrame later resume it. Stopping marks an entry finished and frees its coroutine frame as
 * soon as it is not running. Entries leave the list only in Compact, at the end of RunEndOfFrame,
 * so the index loops stay valid while routines start and stop others.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/log/Guard.h"
#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : _entries)
        if (entry->Handle) entry->Handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    GameObject& object = owner.GetGameObject();
    // Checked before Release: on this early return the Routine parameter still owns the coroutine
    // frame and destroys it. The empty handle reads as done.
    if (!object.ActiveInHierarchy() || object.IsPendingDestroy()) {
        Log::Warning("StartCoroutine: '" + object.Name + "' is inactive; the routine does not start");
        return {};
    }
    auto entry = std::make_shared<RoutineEntry>();
    entry->Handle = routine.Release();
    entry->Owner = &owner;
    entry->OwnerToken = owner.Token();
    // Must be set before the first Resume, because the routine's awaits reach the scheduler's
    // record through it. The entry is a separate heap object, so growth of the list does not move
    // it.
    entry->Handle.promise().Entry = entry.get();
    _entries.push_back(entry);
    Resume(*entry);
    return RoutineHandle(entry);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto entry = handle.Entry().lock()) Finish(*entry);
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& entry : _entries)
        if (entry->Owner == &owner && !entry->Finished) Finish(*entry);
}

void RoutineScheduler::Suspend(RoutineEntry& entry, const Routine::promise_type::Awaiter& wait) {
    entry.WaitKind = wait.WaitKind;
    // The earliest frame to go on: a wait of 0 seconds begun in frame 10 resumes in frame 11 at
    // the soonest. Nested and end-of-frame waits do not test it.
    entry.ResumeFrame = _time.FrameCount + 1;
    entry.Condition = nullptr;
    entry.Child.reset();
    switch (wait.WaitKind) {
    // With scaled time at 5.0, a wait of 2 seconds is due at 7.0; while the time scale is 0 that
    // moment comes no nearer.
    case RoutineEntry::Kind::Scaled: entry.ResumeAt = _time.ScaledTime + wait.Seconds; break;
    case RoutineEntry::Kind::Unscaled: entry.ResumeAt = _time.UnscaledTime + wait.Seconds; break;
    case RoutineEntry::Kind::Until: entry.Condition = wait.Condition; break;
    case RoutineEntry::Kind::Nested: entry.Child = wait.Child; break;
    case RoutineEntry::Kind::Frame:
    case RoutineEntry::Kind::EndOfFrame: break;
    }
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
    if (entry.Finished || !entry.Handle) return;
    // While this is set, Finish only marks the entry, since a coroutine frame must not be
    // destroyed while its code runs. The check after resume then does the freeing, and also
    // catches a routine that returned or threw.
    entry.Running = true;
    entry.Handle.resume();
    entry.Running = false;
    if (entry.Handle.done() || entry.Finished) Finish(entry);
}

// May be called more than once for an entry: the handle is cleared after destruction, so the frame
// is freed once.
void RoutineScheduler::Finish(RoutineEntry& entry) {
    entry.Finished = true;
    // A routine that stops itself (or its owner) while it runs is freed once it has suspended.
    if (!entry.Running && entry.Handle) {
        entry.Handle.destroy();
        entry.Handle = {};
    }
}

bool RoutineScheduler::IsReady(const RoutineEntry& entry) const {
    switch (entry.WaitKind) {
    case RoutineEntry::Kind::Frame: return _time.FrameCount >= entry.ResumeFrame;
    case RoutineEntry::Kind::Scaled: return _time.FrameCount >= entry.ResumeFrame && _time.ScaledTime >= entry.ResumeAt;
    case RoutineEntry::Kind::Unscaled:
        return _time.FrameCount >= entry.ResumeFrame && _time.UnscaledTime >= entry.ResumeAt;
    case RoutineEntry::Kind::Until: {
        if (_time.FrameCount < entry.ResumeFrame) return false;
        // A condition that throws ends the wait.
        bool met = true;
        Guarded("WaitUntil condition", [&] { met = !entry.Condition || entry.Condition(); });
        return met;
    }
    case RoutineEntry::Kind::Nested: {
        const auto child = entry.Child.lock();
        // An expired child counts as ended, because Compact may already have dropped its entry.
        return !child || child->Finished;
    }
    // These waits are resumed by RunEndOfFrame, which does not ask here.
    case RoutineEntry::Kind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::RunFrameWaits() {
    // Routines started during the pass lie beyond this count; they have already run their first
    // stretch in Start.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        // Copies the shared pointer, because resuming may start routines and reallocate the list.
        const auto entry = _entries[i];
        if (entry->Finished) continue;
        if (entry->OwnerToken.expired() || !entry->OwnerToken.lock()->Alive) {
            Finish(*entry);
            continue;
        }
        if (IsReady(*entry)) Resume(*entry);
    }
    // A routine waiting for one that ended during this pass goes on in the same pass.
    for (bool resumed = true; resumed;) {
        // Repeats until nothing moves, since a parent usually stands before its child. With A
        // waiting for B and B for C, in that order, the end of C lets the first round finish B and
        // the second resume A.
        resumed = false;
        for (size_t i = 0; i < _entries.size(); ++i) {
            const auto entry = _entries[i];
            if (entry->Finished || entry->WaitKind != RoutineEntry::Kind::Nested || !IsReady(*entry)) continue;
            Resume(*entry);
            resumed = true;
        }
    }

    // Calls added by an action wait for the next pass, even with no delay.
    const size_t calls = _delayed.size();
    for (size_t i = 0; i < calls; ++i) {
        if (_delayed[i].Cancelled || _time.ScaledTime < _delayed[i].FireAt) continue;
        // Marked before it runs, so it fires once and IsInvoking already reads false inside the
        // action.
        _delayed[i].Cancelled = true;
        const auto token = _delayed[i].OwnerToken.lock();
        if (!token || !token->Alive) continue;
        // Action and name are taken out of the list first: the action may call Invoke, and the
        // growing vector would move the element under it.
        auto action = std::move(_delayed[i].Action);
        const std::string name = _delayed[i].Name;
        Guarded("Delayed call " + name, action);
    }
    std::erase_if(_delayed, [](const DelayedCall& c) { return c.Cancelled; });
}

void RoutineScheduler::RunEndOfFrame() {
    // Visits each entry once, so a routine that waits for the end of the frame again goes on in
    // the next frame.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        const auto entry = _entries[i];
        if (entry->Finished || entry->WaitKind != RoutineEntry::Kind::EndOfFrame) continue;
        if (entry->OwnerToken.expired()) {
            Finish(*entry);
            continue;
        }
        Resume(*entry);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    for (auto& entry : _entries) {
        const auto owner = entry->OwnerToken.lock();
        // Finishing comes before erasing because an entry does not free its coroutine frame by
        // itself.
        if (!entry->Finished && (!owner || !owner->Alive)) Finish(*entry);
    }
    std::erase_if(_entries, [](const std::shared_ptr<RoutineEntry>& e) { return e->Finished && !e->Running; });
}

size_t RoutineScheduler::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return !e->Finished; }));
}

void RoutineScheduler::Invoke(Component& owner, std::string name, float delaySeconds, std::function<void()> action) {
    // Due in scaled time: a delay of 1.5 at time 10.0 fires in the first pass at or after 11.5.
    _delayed.push_back(DelayedCall{&owner, owner.Token(), std::move(name), _time.ScaledTime + delaySeconds,
                                   std::move(action), false});
}

void RoutineScheduler::CancelInvoke(const Component& owner, std::string_view name) {
    // Only marks the calls, so an action may cancel others while RunFrameWaits walks the list. An
    // empty name matches all calls of the owner.
    for (auto& call : _delayed)
        if (call.Owner == &owner && (name.empty() || call.Name == name)) call.Cancelled = true;
}

bool RoutineScheduler::IsInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(_delayed.begin(), _delayed.end(), [&](const DelayedCall& c) {
        return c.Owner == &owner && !c.Cancelled && (name.empty() || c.Name == name);
    });
}

} // namespace engine
