#pragma once

#include "engine/object/Component.h"

namespace engine {

// Sizes its own element to what its content asks (its layout sizes: a text's text, a layout's
// children), along the axes that are not Unconstrained. Per frame: fitted after LateUpdate,
// before the layouts and the drawing (and at once by LayoutRebuilder).
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode HorizontalFit = FitMode::Unconstrained;
    FitMode VerticalFit = FitMode::Unconstrained;

    // Fits the element now.
    void SetLayout();
};

class RectTransform;

// Layout passes outside the frame's own: fitters and layout groups of an element and everything
// below it, fitted and placed at once, so a window reads its new sizes in the same frame.
class LayoutRebuilder {
public:
    LayoutRebuilder() = delete;
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // The frame's pass over every canvas (the engine runs it before drawing).
    static void RebuildAll();
};

} // namespace engine
