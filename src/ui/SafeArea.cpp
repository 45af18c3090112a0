#include "ui/SafeArea.h"

#include "engine/gui/RectTransform.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"

namespace game {

engine::Rect SafeArea::GetSafeArea() const { return engine::Screen::SafeArea(); }

void SafeArea::Awake() {
    Panel = engine::MakeRef(engine::EnsureRectTransform(GetGameObject()));
    Refresh();
}

void SafeArea::Update() { Refresh(); }

void SafeArea::Refresh() {
    const engine::Rect safeArea = GetSafeArea();
    if (safeArea != LastSafeArea) ApplySafeArea(safeArea);
}

void SafeArea::ApplySafeArea(engine::Rect r) {
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // A screen without a size (a window being minimised) has no fractions to give; the anchors
    // stay, and the area is applied again once the screen has its size back.
    if (width <= 0.0f || height <= 0.0f) return;
    LastSafeArea = r;
    engine::RectTransform* panel = Panel.Get();
    if (!panel) return;
    panel->SetAnchorMin({r.X / width, r.Y / height});
    panel->SetAnchorMax({(r.X + r.Width) / width, (r.Y + r.Height) / height});
}

} // namespace game
