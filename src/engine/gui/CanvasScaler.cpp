/*
 * Computes a scale factor from the screen's or camera view's size and passes it to the root canvas
 * on the same object, on waking, on enabling and in every LateUpdate.
 */
#include "engine/gui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Canvas.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace engine {

float CanvasScaler::ScaleFor(glm::vec2 screenSize) const {
    if (UiScaleMode == ScaleMode::ConstantPixelSize) return ScaleFactor;
    // Guards the divisions and logarithms below; an empty screen or reference falls back to a
    // factor of 1.
    if (ReferenceResolution.x <= 0.0f || ReferenceResolution.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f)
        return 1.0f;
    const float sx = screenSize.x / ReferenceResolution.x;
    const float sy = screenSize.y / ReferenceResolution.y;
    // For 1440 x 1280 against 720 x 1280, sx is 2 and sy is 1: Expand gives 1, Shrink gives 2, and
    // an even match gives about 1.41, since the blend averages the logarithms.
    switch (MatchMode) {
    case ScreenMatchMode::Expand: return std::min(sx, sy);
    case ScreenMatchMode::Shrink: return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight: {
        const float t = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
        return std::exp2(std::log2(sx) * (1.0f - t) + std::log2(sy) * t);
    }
    }
    return 1.0f;
}

void CanvasScaler::Apply() {
    Canvas* canvas = GetGameObject().GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas() || canvas->GetRenderMode() == RenderMode::WorldSpace) return;
    glm::vec2 size(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    if (canvas->GetRenderMode() == RenderMode::ScreenSpaceCamera && canvas->WorldCamera())
        size = canvas->WorldCamera()->PixelRect().Size();
    const float factor = ScaleFor(size);
    // A constant ScaleFactor of 0 or less stops here, so the canvas keeps its last factor and does
    // not log a refusal each frame.
    if (factor > 0.0f && factor != canvas->ScaleFactor()) canvas->SetScaleFactor(factor);
}

void CanvasScaler::Awake() { Apply(); }
void CanvasScaler::OnEnable() { Apply(); }
void CanvasScaler::LateUpdate() { Apply(); }

} // namespace engine
