#pragma once

#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/math/Rect.h"
#include "engine/object/Transform.h"

namespace engine {

class GameObject;

// The transform of an interface element: a rectangle placed by anchors in its parent's rectangle.
//
// The anchors are fractions of the parent's rectangle (0,0 its lower left, 1,1 its upper right);
// the pivot is a fraction of the element's own rectangle and is the point the element is placed,
// rotated and scaled about. The element's size is the span between its anchors plus SizeDelta,
// and its anchored position is the pivot's offset from the anchors' reference point (the
// point between the anchors that the pivot's fractions pick). The anchored position and size are
// what the element keeps: the local position follows from them whenever it is read, so a change
// of the anchors, the pivot or the parent's size moves the element without a layout pass.
// An element whose parent has no rectangle (or that has no parent) has SizeDelta as its size and
// its anchored position as its local position.
//
// A scene object gets one in place of its plain transform through EnsureRectTransform.
// It has no per-frame callbacks.
class RectTransform : public Transform {
public:
    ~RectTransform() override = default;

    glm::vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(glm::vec2 anchorMin) { _anchorMin = anchorMin; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(glm::vec2 anchorMax) { _anchorMax = anchorMax; }
    glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 pivot) { _pivot = pivot; }
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 sizeDelta) { _sizeDelta = sizeDelta; }
    glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 anchoredPosition) { _anchoredPosition = anchoredPosition; }

    // The lower-left and upper-right corners' offsets from their anchors. Setting one moves that
    // corner only; the anchors stay.
    glm::vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    void SetOffsetMin(glm::vec2 offsetMin);
    glm::vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (glm::vec2(1.0f) - _pivot); }
    void SetOffsetMax(glm::vec2 offsetMax);

    // The element's rectangle in its own local plane, relative to its pivot:
    // x = -pivot.x * width, y = -pivot.y * height.
    Rect GetRect() const;

    // The rectangle's corners in its own local plane and in world space, in the order lower
    // left, upper left, upper right, lower right.
    std::array<glm::vec3, 4> GetLocalCorners() const;
    std::array<glm::vec3, 4> GetWorldCorners() const;

    // The parent's rectangle transform, or none when the parent is a plain transform or absent.
    RectTransform* ParentRect() const;

    // Derived from the parent's rectangle, the anchors and the anchored position; the z is kept
    // as it is. Setting it sets the anchored position.
    glm::vec3 LocalPosition() const override;
    void SetLocalPosition(glm::vec3 position) override;

private:
    // The point of the parent's local plane that the anchored position counts from.
    glm::vec2 AnchorReference() const;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _sizeDelta{100.0f};
    glm::vec2 _anchoredPosition{0.0f};
    float _localZ = 0.0f;
};

// The object's rectangle transform; a plain transform is replaced by one first, which keeps its
// placement (its local position becomes the anchored position) but ends handles to the old one.
RectTransform& EnsureRectTransform(GameObject& object);

// An empty interface element: an object with a rectangle transform, under `parent` when given.
GameObject& CreateUIObject(std::string name, GameObject* parent);

} // namespace engine
