#include "engine/gui/EventTrigger.h"

namespace engine {

size_t EventTrigger::AddTrigger(EventTriggerType eventId, TriggerEvent::Handler callback) {
    Entry entry;
    entry.EventId = eventId;
    entry.Callback.AddListener(std::move(callback));
    Triggers.push_back(std::move(entry));
    return Triggers.size() - 1;
}

void EventTrigger::Run(EventTriggerType eventId, PointerEventData& eventData) {
    if (!IsActiveAndEnabled()) return;
    // By index and count taken now: entries appended by a callback wait for the next event, and
    // a callback that clears the list ends the run. Each entry's listeners run from a copy of its
    // list, since a callback that appends an entry may move the entries in memory.
    const size_t count = Triggers.size();
    for (size_t i = 0; i < count && i < Triggers.size(); ++i) {
        if (Triggers[i].EventId != eventId) continue;
        TriggerEvent callback = Triggers[i].Callback;
        callback.Invoke(eventData);
    }
}

void EventTrigger::OnPointerClick(PointerEventData& eventData) { Run(EventTriggerType::PointerClick, eventData); }
void EventTrigger::OnPointerDown(PointerEventData& eventData) { Run(EventTriggerType::PointerDown, eventData); }
void EventTrigger::OnPointerUp(PointerEventData& eventData) { Run(EventTriggerType::PointerUp, eventData); }

} // namespace engine
