#pragma once

#include "engine/object/Component.h"

namespace game {

// The network-loading indicator: shown or hidden by activating its own object.
class GuiCommonIndicator : public engine::Component {
public:
    void ShowLoading(bool isShow);
    // The indicator's own active flag, whatever its parents are.
    bool IsShowLoading() const;
};

} // namespace game
