/*
 * Fits a root canvas's rectangle to the screen or to its camera's view. Each setter stores a
 * changed value and calls Refresh, which picks the size, centre and scale and hands them to
 * PlaceInWorld to write into the transform. World-space canvases and canvases below another canvas
 * pass through Refresh untouched.
 */
#include "engine/gui/Canvas.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/gui/RectTransform.h"

namespace engine {

void Canvas::SetRenderMode(RenderMode renderMode) {
    if (_renderMode == renderMode) return;
    _renderMode = renderMode;
    Refresh();
}

void Canvas::SetWorldCamera(Camera* camera) {
    if (_worldCamera.Get() == camera) return;
    _worldCamera = MakeRef(camera);
    Refresh();
}

void Canvas::SetPlaneDistance(float planeDistance) {
    if (_planeDistance == planeDistance) return;
    _planeDistance = planeDistance;
    Refresh();
}

void Canvas::SetScaleFactor(float scaleFactor) {
    // Written as a negated test so that NaN is refused too; Refresh divides by this factor.
    if (!(scaleFactor > 0.0f)) {
        Log::Warning("Canvas '" + GetGameObject().Name + "': scale factor " + std::to_string(scaleFactor) +
                     " refused; it must be above 0");
        return;
    }
    if (_scaleFactor == scaleFactor) return;
    _scaleFactor = scaleFactor;
    Refresh();
}

bool Canvas::IsRootCanvas() const {
    for (const GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

Canvas& Canvas::RootCanvas() {
    // Walks to the top without stopping, so the last canvas found, the highest one, wins; with
    // none above, the result is this canvas.
    Canvas* root = this;
    for (const GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
        if (Canvas* canvas = o->GetComponent<Canvas>()) root = canvas;
    return *root;
}

RectTransform& Canvas::GetRectTransform() const { return EnsureRectTransform(GetGameObject()); }

void Canvas::Awake() {
    EnsureRectTransform(GetGameObject());
    if (RenderList* list = RenderList::Current()) list->Register(*this);
    Refresh();
}

void Canvas::OnEnable() { Refresh(); }

void Canvas::Refresh() {
    // A canvas switched to WorldSpace therefore keeps the size and placement of its last fit.
    if (_renderMode == RenderMode::WorldSpace || !IsRootCanvas()) return;
    RectTransform& rect = GetRectTransform();
    // The positions passed below are centres, of the screen or of the view, so the pivot has to be
    // the middle.
    rect.SetPivot(glm::vec2(0.5f));
    const Camera* camera = _renderMode == RenderMode::ScreenSpaceCamera ? _worldCamera.Get() : nullptr;
    if (!camera) {
        const glm::vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
        // A 1080 x 1920 screen at factor 1.5 gives a 720 x 1280 canvas, centred at (540, 960) and
        // scaled by 1.5, so it covers the screen's pixels exactly.
        rect.SetSizeDelta(screen / _scaleFactor);
        PlaceInWorld(glm::vec3(screen * 0.5f, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), _scaleFactor);
        return;
    }
    // With OrthographicSize 5 and a view 1000 pixels high, one pixel is 0.01 world units. At
    // factor 2 the canvas is 500 units high with scale 0.02, which is 10 world units, the full
    // height of the view.
    const Rect pixels = camera->PixelRect();
    rect.SetSizeDelta(pixels.Size() / _scaleFactor);
    // One pixel of the camera's view spans this many world units on the canvas's plane.
    const float unitsPerPixel = pixels.Height > 0.0f ? 2.0f * camera->OrthographicSize / pixels.Height : 0.0f;
    const Transform& view = camera->GetTransform();
    PlaceInWorld(view.Position() + camera->Forward() * _planeDistance, view.Rotation(), unitsPerPixel * _scaleFactor);
}

void Canvas::PlaceInWorld(glm::vec3 position, glm::quat rotation, float worldScale) {
    RectTransform& rect = GetRectTransform();
    glm::vec3 scale(worldScale);
    // Divides out the parent's scale so the world scale comes out as asked: 1.5 under a parent
    // scaled by 2 needs a local 0.75. A parent axis of scale 0 gives 0 instead of a division by
    // zero.
    if (const Transform* parent = rect.Parent()) {
        const glm::vec3 parentScale = parent->LossyScale();
        scale = glm::vec3(parentScale.x != 0.0f ? worldScale / parentScale.x : 0.0f,
                          parentScale.y != 0.0f ? worldScale / parentScale.y : 0.0f,
                          parentScale.z != 0.0f ? worldScale / parentScale.z : 0.0f);
    }
    rect.SetLocalScale(scale);
    rect.SetRotation(rotation);
    rect.SetPosition(position);
}

} // namespace engine
