/*
 * Converts between world positions and screen pixels for an orthographic view. A world point is
 * first taken into the camera's own axes, then scaled by half the view's extent to -1..1, and
 * finally placed in the pixel rectangle; the way back runs the same steps in reverse. Nothing is
 * cached, so a changed rectangle, size or transform shows in the next call. Awake registers the
 * camera with the current render list, through which Main finds it.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderList.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"

namespace engine {

Camera* Camera::Main() {
    RenderList* list = RenderList::Current();
    return list ? list->MainCamera() : nullptr;
}

void Camera::Awake() {
    if (RenderList* list = RenderList::Current()) list->Register(*this);
}

uint64_t Camera::NextCreationIndex() {
    static uint64_t next = 0;
    return ++next;
}

Rect Camera::PixelRect() const {
    if (_pixelRect) return *_pixelRect;
    return Rect{0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

// A rectangle without height gives 0 rather than a division by zero.
float Camera::Aspect() const {
    const Rect rect = PixelRect();
    return rect.Height > 0.0f ? rect.Width / rect.Height : 0.0f;
}

glm::vec3 Camera::Forward() const { return GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }
glm::vec3 Camera::Up() const { return GetTransform().Rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }
glm::vec3 Camera::Right() const { return GetTransform().Rotation() * glm::vec3(1.0f, 0.0f, 0.0f); }

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 worldPoint) const {
    const Rect rect = PixelRect();
    // Into the camera's own axes, unscaled.
    const glm::vec3 view = glm::inverse(GetTransform().Rotation()) * (worldPoint - GetTransform().Position());
    const float halfHeight = OrthographicSize;
    const float halfWidth = OrthographicSize * Aspect();
    // With size 5 on a 540 x 960 screen the aspect is 0.5625 and the half width 2.8125, so view.x
    // = 0 lands on pixel 270 and view.x = 2.8125 on 540.
    return {rect.X + (view.x / halfWidth + 1.0f) * 0.5f * rect.Width,
            rect.Y + (view.y / halfHeight + 1.0f) * 0.5f * rect.Height, view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screenPoint) const {
    const Rect rect = PixelRect();
    const float halfHeight = OrthographicSize;
    const float halfWidth = OrthographicSize * Aspect();
    const glm::vec3 view{((screenPoint.x - rect.X) / rect.Width * 2.0f - 1.0f) * halfWidth,
                         ((screenPoint.y - rect.Y) / rect.Height * 2.0f - 1.0f) * halfHeight, screenPoint.z};
    return GetTransform().Position() + GetTransform().Rotation() * view;
}

// The view has no perspective, so rays through different points are parallel and differ only in
// their origin.
Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    return Ray{ScreenToWorldPoint(glm::vec3(screenPoint, NearClipPlane)), Forward()};
}

} // namespace engine
