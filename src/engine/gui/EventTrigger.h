#pragma once

#include <vector>

#include "engine/gui/PointerEventData.h"
#include "engine/gui/UiEvent.h"
#include "engine/object/Component.h"

namespace engine {

enum class EventTriggerType { PointerClick, PointerDown, PointerUp, BeginDrag, Drag, EndDrag };

// Runs callbacks for pointer events on its element, by entries: each entry names one event
// and holds its callback list. Several entries may name the same event; they run in list order.
class EventTrigger : public Component,
                     public IPointerClickHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler {
public:
    using TriggerEvent = UiEvent<PointerEventData&>;
    struct Entry {
        EventTriggerType EventId = EventTriggerType::PointerClick;
        TriggerEvent Callback;
    };

    // Appending or removing entries while an event runs takes effect with the next event.
    std::vector<Entry> Triggers;

    // Appends an entry for the event with one callback; gives the entry's index.
    size_t AddTrigger(EventTriggerType eventId, TriggerEvent::Handler callback);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

private:
    void Run(EventTriggerType eventId, PointerEventData& eventData);
};

} // namespace engine
