/*
 * Derives an element's rectangle and local position from its anchors, pivot, size delta and
 * anchored position whenever they are read, with no cached result. GetRect climbs the chain of
 * parent rectangles, and the corners and the anchor reference are built on it. EnsureRectTransform
 * gives a plain object such a transform.
 */
#include "engine/gui/RectTransform.h"

#include "engine/object/GameObject.h"

namespace engine {

void RectTransform::SetOffsetMin(glm::vec2 offsetMin) {
    const glm::vec2 shift = offsetMin - OffsetMin();
    // The size falls by the shift and the pivot moves by its share, so the upper-right corner
    // stays: with pivot 0.5 a shift of 10 cuts the size by 10 and moves the position by 5.
    _sizeDelta -= shift;
    _anchoredPosition += shift * (glm::vec2(1.0f) - _pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 offsetMax) {
    const glm::vec2 shift = offsetMax - OffsetMax();
    _sizeDelta += shift;
    _anchoredPosition += shift * _pivot;
}

RectTransform* RectTransform::ParentRect() const {
    Transform* parent = Parent();
    return parent ? dynamic_cast<RectTransform*>(parent) : nullptr;
}

Rect RectTransform::GetRect() const {
    glm::vec2 size = _sizeDelta;
    // Anchors 0 and 1 in a parent 400 wide with a size delta of -20 give 380.
    if (const RectTransform* parent = ParentRect()) size += (_anchorMax - _anchorMin) * parent->GetRect().Size();
    const glm::vec2 min = -_pivot * size;
    return Rect{min.x, min.y, size.x, size.y};
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {glm::vec3(r.XMin(), r.YMin(), 0.0f), glm::vec3(r.XMin(), r.YMax(), 0.0f),
            glm::vec3(r.XMax(), r.YMax(), 0.0f), glm::vec3(r.XMax(), r.YMin(), 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const glm::mat4 toWorld = LocalToWorldMatrix();
    std::array<glm::vec3, 4> corners = GetLocalCorners();
    for (glm::vec3& corner : corners) corner = glm::vec3(toWorld * glm::vec4(corner, 1.0f));
    return corners;
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return glm::vec2(0.0f);
    const Rect parentRect = parent->GetRect();
    // In a parent 400 wide with pivot 0.5, anchors 0.25 and 0.75 with own pivot 0 pick 0.25, the
    // point at x -100.
    const glm::vec2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return parentRect.Min() + anchor * parentRect.Size();
}

glm::vec3 RectTransform::LocalPosition() const { return glm::vec3(AnchorReference() + _anchoredPosition, _localZ); }

void RectTransform::SetLocalPosition(glm::vec3 position) {
    // The inverse of LocalPosition under the present anchors, pivot and parent size.
    _anchoredPosition = glm::vec2(position) - AnchorReference();
    _localZ = position.z;
}

RectTransform& EnsureRectTransform(GameObject& object) {
    if (auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform())) return *rect;
    return object.ReplaceTransform<RectTransform>();
}

GameObject& CreateUIObject(std::string name, GameObject* parent) {
    GameObject& object = CreateGameObject(std::move(name), parent);
    EnsureRectTransform(object);
    return object;
}

} // namespace engine
