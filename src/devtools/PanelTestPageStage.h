#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/gui/RectTransform.h"
#include "ui/CommonWindow.h"

namespace engine {
struct ObjectTemplate;
}

namespace game {

// The stage page of the test page: the place for tools that act on a stage. Its building list,
// button template and window are set by the page's layout, ready for such tools; it has none
// yet, so the page acts on nothing.
class PanelTestPageStage : public engine::Component {
public:
    void SetRtBuildingList(engine::RectTransform* list) { _rtBuildingList = engine::MakeRef(list); }
    void SetButtonForDebug(const engine::ObjectTemplate* buttonTemplate) { _buttonForDebug = buttonTemplate; }
    void SetWindowParent(CommonWindow* window) { _windowParent = engine::MakeRef(window); }

private:
    engine::Ref<engine::RectTransform> _rtBuildingList;
    const engine::ObjectTemplate* _buttonForDebug = nullptr;
    engine::Ref<CommonWindow> _windowParent;
};

} // namespace game
