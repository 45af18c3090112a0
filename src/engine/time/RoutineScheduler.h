#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace engine {

// The scheduler's record of one started routine.
struct RoutineEntry {
    using Kind = Routine::promise_type::Awaiter::Kind;

    std::coroutine_handle<Routine::promise_type> Handle;
    Component* Owner = nullptr;
    std::weak_ptr<LifeToken> OwnerToken;

    Kind WaitKind = Kind::Frame;
    int64_t ResumeFrame = 0;
    double ResumeAt = 0.0;
    std::function<bool()> Condition;
    std::weak_ptr<RoutineEntry> Child;

    bool Running = false;
    bool Finished = false; // ended, failed or stopped
};

// Runs routines and delayed calls for the frame loop. Lists are walked over a snapshot and
// cleaned at one point of the frame, so starting or stopping routines from inside a routine is safe.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : _time(time) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component& owner);

    void Invoke(Component& owner, std::string name, float delaySeconds, std::function<void()> action);
    void CancelInvoke(const Component& owner, std::string_view name);
    bool IsInvoking(const Component& owner, std::string_view name) const;

    // Frame phase: routines waiting for a frame, seconds or a condition, then delayed calls.
    void RunFrameWaits();
    // End of frame: routines waiting for the end of the frame; then finished entries are dropped.
    void RunEndOfFrame();

    size_t ActiveCount() const;

    // Called by the awaiters of the routine being resumed.
    void Suspend(RoutineEntry& entry, const Routine::promise_type::Awaiter& wait);

private:
    void Resume(RoutineEntry& entry);
    void Finish(RoutineEntry& entry);
    bool IsReady(const RoutineEntry& entry) const;
    void Compact();

    struct DelayedCall {
        Component* Owner = nullptr;
        std::weak_ptr<LifeToken> OwnerToken;
        std::string Name;
        double FireAt = 0.0;
        std::function<void()> Action;
        bool Cancelled = false;
    };

    const TimeState& _time;
    std::vector<std::shared_ptr<RoutineEntry>> _entries;
    std::vector<DelayedCall> _delayed;
    bool _inEndOfFramePhase = false;
};

} // namespace engine
