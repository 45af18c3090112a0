/*
 * Turns an element's rectangle into screen corners, hit tests and draw requests for the classes
 * that derive from Graphic. ScreenCorners projects the world corners, and both ScreenBounds and
 * MakeRequest build on it, so they share its pressed scaling. A subclass calls MakeRequest from
 * Collect, adds its picture and hands the request to the list. Raycast goes through
 * RectTransformUtility instead and ignores the pressed scaling.
 */
#include "engine/gui/Graphic.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/RectTransformUtility.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderList.h"

namespace engine {

RectTransform& Graphic::GetRectTransform() const { return EnsureRectTransform(GetGameObject()); }

Canvas* Graphic::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(); }

// With the rectangle in place from here on, later GetRectTransform calls have nothing to replace.
void Graphic::Awake() { EnsureRectTransform(GetGameObject()); }

void Graphic::ScreenCorners(const UiDrawContext& context, glm::vec2 (&corners)[4]) const {
    const auto world = GetRectTransform().GetWorldCorners();
    for (int i = 0; i < 4; ++i) {
        glm::vec3 p = world[i];
        // Scaled about the pivot in world space, before projection: with scale 0.9 and the pivot
        // at x 100, a corner at 200 goes to 190.
        if (context.Pressed) p = context.PressPivot + (p - context.PressPivot) * context.PressScale;
        corners[i] = RectTransformUtility::WorldToScreenPoint(context.View, p);
    }
}

ScreenRect Graphic::ScreenBounds(const UiDrawContext& context) const {
    glm::vec2 corners[4];
    ScreenCorners(context, corners);
    glm::vec2 lo = corners[0], hi = corners[0];
    for (const glm::vec2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return ScreenRect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

bool Graphic::Raycast(glm::vec2 screenPoint, const Camera* view) const {
    return RectTransformUtility::RectangleContainsScreenPoint(GetRectTransform(), screenPoint, view);
}

DrawRequest Graphic::MakeRequest(DrawKind kind, const UiDrawContext& context, const ScreenRect& part) const {
    glm::vec2 corners[4];
    ScreenCorners(context, corners);
    // The whole rectangle keeps its four projected corners; a smaller part is rebuilt from three
    // of them, as a parallelogram.
    if (part.X != 0.0f || part.Y != 0.0f || part.Width != 1.0f || part.Height != 1.0f) {
        // The part's corners by the rectangle's own axes, so a turned element keeps its part.
        const glm::vec2 o = corners[0], ax = corners[3] - corners[0], ay = corners[1] - corners[0];
        // For a lower-left corner at x 100 and an upright width of 200, fx 0.25 gives 150.
        auto at = [&](float fx, float fy) { return o + ax * fx + ay * fy; };
        const glm::vec2 partCorners[4] = {at(part.XMin(), part.YMin()), at(part.XMin(), part.YMax()),
                                          at(part.XMax(), part.YMax()), at(part.XMax(), part.YMin())};
        for (int i = 0; i < 4; ++i) corners[i] = partCorners[i];
    }
    DrawRequest request = QuadRequest(kind, corners);
    request.Tint = Color{GraphicColor.R, GraphicColor.G, GraphicColor.B, GraphicColor.A * context.Alpha};
    request.Clip = context.Clip;
    return request;
}

} // namespace engine
