#pragma once

#include "engine/object/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Painter.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
class RenderList;
struct UiDrawContext;

// Base of every interface element that draws: a colour (its alpha multiplied by the canvas
// groups above) over its rectangle transform. With RaycastTarget set it takes pointer events on
// its rectangle (clipped by the scroll views around it). It draws when its canvas draws, in the
// canvas's hierarchy order.
class Graphic : public Component {
public:
    Color GraphicColor;
    bool RaycastTarget = true;

    RectTransform& GetRectTransform() const;
    // The canvas it draws in: the nearest one above it, or none.
    Canvas* GetCanvas() const;

    // The element's screen rectangle under the given view (axis aligned around its corners).
    ScreenRect ScreenBounds(const UiDrawContext& context) const;
    // Whether a screen point falls on it, through the view it was last drawn under.
    virtual bool Raycast(glm::vec2 screenPoint, const Camera* view) const;

    // Adds this element's draw requests.
    virtual void Collect(RenderList& list, const UiDrawContext& context) = 0;

protected:
    void Awake() override;
    // The element's corners on screen, lower left, upper left, upper right, lower right.
    void ScreenCorners(const UiDrawContext& context, glm::vec2 (&corners)[4]) const;
    // A request for the element's rectangle (or a part of it, as fractions), rotation included.
    DrawRequest MakeRequest(DrawKind kind, const UiDrawContext& context, const ScreenRect& part = {0, 0, 1, 1}) const;
};

} // namespace engine
