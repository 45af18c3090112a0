#pragma once

#include <glm/glm.hpp>

#include "engine/object/Component.h"

namespace engine {

// Sets the scale factor of its root canvas from the screen size. With ScaleWithScreenSize the
// interface is laid out on the reference resolution (the game's 720 x 1280 portrait):
//   Expand  the scale is the smaller of width / 720 and height / 1280, so the whole reference
//           column is on screen at any aspect and the canvas is larger than the reference along
//           the other axis (wider on a wide screen, taller on a tall one);
//   Shrink  the larger of the two (the reference covers the screen, parts fall off);
//   MatchWidthOrHeight  a blend in log space between width (0) and height (1).
// ConstantPixelSize keeps ScaleFactor as set. Per frame: LateUpdate applies the factor before
// the canvas refits.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    static constexpr glm::vec2 REFERENCE_RESOLUTION{720.0f, 1280.0f};

    ScaleMode UiScaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 ReferenceResolution = REFERENCE_RESOLUTION;
    ScreenMatchMode MatchMode = ScreenMatchMode::Expand;
    float MatchWidthOrHeight = 0.0f;
    float ScaleFactor = 1.0f;

    // The factor for a screen of this size.
    float ScaleFor(glm::vec2 screenSize) const;
    // Applies the factor to the canvas now.
    void Apply();

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
};

} // namespace engine
