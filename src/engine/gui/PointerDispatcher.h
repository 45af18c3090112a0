#pragma once

namespace engine {

class EventSystem;

// The engine's pointer dispatch (frame phase 1, right after input): hands the frame's pointer
// input to the current event system, which routes it to the interface's elements. Owned by
// the engine; there is nothing to set up. What the event system throws is logged.
class PointerDispatcher {
public:
    void Dispatch();
    // Frames dispatched to an event system so far.
    long long DispatchCount() const { return _dispatchCount; }

private:
    long long _dispatchCount = 0;
};

} // namespace engine
