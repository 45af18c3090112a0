#include "engine/gui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/gui/RectTransform.h"

namespace engine {

namespace {

// Below this the ray counts as parallel to the plane.
constexpr float PARALLEL_EPSILON = 1e-6f;

} // namespace

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, glm::vec3 worldPoint) {
    if (!camera) return glm::vec2(worldPoint);
    return glm::vec2(camera->WorldToScreenPoint(worldPoint));
}

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, glm::vec2 screenPoint) {
    if (!camera) return Ray{glm::vec3(screenPoint, 0.0f), glm::vec3(0.0f, 0.0f, 1.0f)};
    return camera->ScreenPointToRay(screenPoint);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              const Camera* camera, glm::vec3& worldPoint) {
    worldPoint = glm::vec3(0.0f);
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    // The plane through the pivot spanned by the element's own x and y axes in the world, so
    // that a rotated or unevenly scaled element is met where it really lies.
    const glm::vec3 origin = rect.TransformPoint(glm::vec3(0.0f));
    const glm::vec3 normal = glm::cross(rect.TransformPoint(glm::vec3(1.0f, 0.0f, 0.0f)) - origin,
                                        rect.TransformPoint(glm::vec3(0.0f, 1.0f, 0.0f)) - origin);
    const float area = glm::length(normal);
    // An element scaled to nothing along x or y has no plane to meet.
    if (area == 0.0f) return false;
    const glm::vec3 unitNormal = normal / area;
    const float facing = glm::dot(ray.Direction, unitNormal);
    if (std::abs(facing) < PARALLEL_EPSILON) return false;
    const float distance = glm::dot(origin - ray.Origin, unitNormal) / facing;
    if (camera && distance < 0.0f) return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              const Camera* camera, glm::vec2& localPoint) {
    localPoint = glm::vec2(0.0f);
    glm::vec3 worldPoint;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, worldPoint)) return false;
    localPoint = glm::vec2(rect.InverseTransformPoint(worldPoint));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                                        const Camera* camera) {
    glm::vec2 localPoint;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, localPoint) &&
           rect.GetRect().Contains(localPoint);
}

} // namespace engine
