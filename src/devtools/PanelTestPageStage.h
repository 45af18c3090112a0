#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/gui/RectTransform.h"
#include "ui/CommonWindow.h"

namespace engine {
struct ObjectTemplate;
}

namespace game {

// The stage page of the test page. It has nothing to try yet: its settings are kept for the
// page's layout and nothing reads them.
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
