#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/gui/PointerEventData.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class Graphic;

// The interface's event system: the current one receives pointer input for the canvases.
// Each frame (the engine's pointer dispatch, right after input) it finds, for each pointer,
// the topmost graphic under it that takes raycasts, walking the drawing order backwards; a
// canvas group that blocks nothing lets the pointer through to what lies below. The press goes
// to the nearest element at or above that graphic which takes a press, the up to the element
// the press went down on (wherever the pointer is then), the click to it when the pointer came
// up on it without a drag. A pointer that travels PixelDragThreshold pixels from its press starts
// a drag of the nearest element that takes drags.
class EventSystem : public Component {
public:
    static EventSystem* Current();

    int PixelDragThreshold = 10;

    struct RaycastResult {
        Graphic* Element = nullptr;
        const Camera* View = nullptr;
    };
    // Graphics under a screen point, topmost first, up to and including the first that blocks.
    void RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& results) const;
    // The topmost element under the point that takes raycasts, or none.
    GameObject* RaycastTop(glm::vec2 screenPoint) const;
    // Whether a pointer (the mouse when -1 or 0 without touch) is over an interface element.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // Runs the frame's pointer events; the engine calls it once a frame after input.
    void Process();

    // Routes this frame's input of the current engine through the current event system.
    static void Dispatch();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // What the event data points at, held safely across frames: an element freed while pressed
    // simply takes no up and no click.
    struct Pointer {
        PointerEventData Data;
        bool Down = false;
        Ref<GameObject> Press;
        Ref<GameObject> Drag;
        Ref<GameObject> Enter;
    };
    Pointer& PointerFor(int id);
    void Press(Pointer& pointer, glm::vec2 position);
    void Move(Pointer& pointer, glm::vec2 position);
    void Release(Pointer& pointer, glm::vec2 position);

    std::vector<Pointer> _pointers;
    mutable std::vector<RaycastResult> _scratch;
};

} // namespace engine
