#pragma once

#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace game {

// Fits its own interface element into the screen's safe area by setting its anchors.
//
// Per frame (Update): re-reads the safe area and re-anchors the element when it changed.
class SafeArea : public engine::Component {
public:
    engine::Rect GetSafeArea() const;
    engine::Rect LastSafeArea{0.0f, 0.0f, 0.0f, 0.0f};

protected:
    void Awake() override;
    void Update() override;

private:
    void Refresh();
    void ApplySafeArea(engine::Rect r);

    engine::Ref<engine::RectTransform> Panel;
};

} // namespace game
