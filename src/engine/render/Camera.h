#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/object/Component.h"

namespace engine {

// An orthographic camera. It sits at its object's world position and looks along its forward
// axis (local +z), with local +y up on the screen and local +x to the right; its scale is
// ignored. Screen points are in pixels with the origin at the bottom left of the screen, and
// their z is the distance in front of the camera in world units.
//
// It has no per-frame callbacks; whoever moves it (usually in LateUpdate) moves its transform.
class Camera : public Component {
public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    // The first active, enabled camera on an object tagged "MainCamera", or none.
    static Camera* Main();

    // Half the height of the view in world units.
    float OrthographicSize = 5.0f;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;

    // The part of the screen the camera draws into: the whole screen unless one is set.
    Rect PixelRect() const;
    void SetPixelRect(Rect pixelRect) { _pixelRect = pixelRect; }
    void UseWholeScreen() { _pixelRect.reset(); }
    float PixelWidth() const { return PixelRect().Width; }
    float PixelHeight() const { return PixelRect().Height; }
    // Width over height of the pixel rectangle.
    float Aspect() const;

    // The camera's axes in world space.
    glm::vec3 Forward() const;
    glm::vec3 Up() const;
    glm::vec3 Right() const;

    // Both expect a positive orthographic size and a pixel rectangle with an area.
    glm::vec3 WorldToScreenPoint(glm::vec3 worldPoint) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screenPoint) const;
    // The ray from the near plane through the screen point, along the camera's forward axis.
    Ray ScreenPointToRay(glm::vec2 screenPoint) const;

    // Place among cameras made earlier and later.
    uint64_t CreationIndex() const { return _creationIndex; }

protected:
    // Makes itself known to the render list, which answers Main without searching every object.
    void Awake() override;

private:
    static uint64_t NextCreationIndex();
    std::optional<Rect> _pixelRect;
    uint64_t _creationIndex = NextCreationIndex();
};

} // namespace engine
