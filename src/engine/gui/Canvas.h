#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode {
    // Drawn over everything; one canvas unit is one pixel times the scale factor, and the
    // elements' world x and y are screen pixels.
    ScreenSpaceOverlay,
    // Drawn by its camera on a plane PlaneDistance in front of it, filling the camera's view.
    // Without a camera it behaves as an overlay.
    ScreenSpaceCamera,
    // An object of the world like any other; its placement is left as it is.
    WorldSpace,
};

// The root of an interface: a root canvas (one without a canvas above it) places and sizes its
// own rectangle transform to fit the screen, or its camera's view, in units of the scale factor.
// A canvas below another canvas is laid out by its parent like any element.
//
// Per frame: the engine refits every root canvas once, after every LateUpdate (so after the game
// has moved cameras or the screen has changed size) and just before drawing. It changes nothing
// else.
class Canvas : public Component {
public:
    // Drawing order among root canvases: higher comes later, over lower.
    int SortingOrder = 0;

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode renderMode);
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float planeDistance);
    float ScaleFactor() const { return _scaleFactor; }
    // A factor of 0 or less is refused (logged).
    void SetScaleFactor(float scaleFactor);

    bool IsRootCanvas() const;
    // The topmost canvas at or above this one.
    Canvas& RootCanvas();
    // Its object's rectangle transform (given to it when the canvas wakes, if missing).
    RectTransform& GetRectTransform() const;

    // Fits a root canvas to the screen or its camera's view now; the frame does it by itself.
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void PlaceInWorld(glm::vec3 position, glm::quat rotation, float worldScale);

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100.0f;
    float _scaleFactor = 1.0f;
};

} // namespace engine
