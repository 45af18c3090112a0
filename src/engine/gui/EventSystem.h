#pragma once

#include "engine/object/Component.h"

namespace engine {

// The interface's event system: the current one receives pointer input for the canvases.
// The drag threshold is the distance in pixels a pointer travels before a press becomes a drag.
class EventSystem : public Component {
public:
    static EventSystem* Current();
    // Forgets the current one (between tests).
    static void ResetForTests();

    int PixelDragThreshold = 10;

    // Runs the frame's pointer events; the engine's pointer dispatch calls it once a frame,
    // right after input.
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
