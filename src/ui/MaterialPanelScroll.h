#pragma once

#include "engine/object/Ref.h"
#include "ui/PanelCommon.h"

namespace engine {
class ScrollRect;
} // namespace engine

namespace game {

// A panel with a scrolling form that opens scrolled to the top.
class MaterialPanelScroll : public PanelCommon {
public:
    void SetScrollRect(engine::ScrollRect* scrollRect);

    void ShowPanel() override;

private:
    engine::Ref<engine::ScrollRect> _sr;
};

} // namespace game
