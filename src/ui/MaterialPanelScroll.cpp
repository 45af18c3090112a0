/*
 * Opens through the base panel first, then sets the scroll position to 1, the top, discarding any
 * earlier position.
 */
#include "ui/MaterialPanelScroll.h"

#include "engine/gui/ScrollRect.h"

namespace game {

void MaterialPanelScroll::SetScrollRect(engine::ScrollRect* scrollRect) { _sr = engine::MakeRef(scrollRect); }

void MaterialPanelScroll::ShowPanel() {
    PanelCommon::ShowPanel();
    if (auto* scroll = _sr.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

} // namespace game
