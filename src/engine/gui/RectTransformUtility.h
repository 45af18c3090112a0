#pragma once

#include <glm/glm.hpp>

#include "engine/math/Ray.h"

namespace engine {

class Camera;
class RectTransform;

// Projections between the world, the screen and interface rectangles. The camera is the one
// that shows the element: none for an element of a screen-overlay canvas, whose world x and y
// are screen pixels and which is seen straight along +z.
class RectTransformUtility {
public:
    RectTransformUtility() = delete;

    // The screen point (pixels, origin bottom left) of a world point.
    static glm::vec2 WorldToScreenPoint(const Camera* camera, glm::vec3 worldPoint);

    // The view ray through a screen point: the camera's ray, or without a camera the line along
    // +z through (x, y, 0).
    static Ray ScreenPointToRay(const Camera* camera, glm::vec2 screenPoint);

    // Where the view ray through the screen point meets the element's plane, in world space or
    // in the element's local plane (relative to its pivot). False, with the point set to zero,
    // when the ray runs parallel to the plane or meets it behind the camera. Without a camera
    // the plane counts wherever it lies along z.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                   const Camera* camera, glm::vec3& worldPoint);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                   const Camera* camera, glm::vec2& localPoint);

    // Whether the screen point falls on the element's rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera);
};

} // namespace engine
