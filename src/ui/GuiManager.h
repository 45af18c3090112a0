#pragma once

#include "core/Singleton.h"
#include "engine/object/Ref.h"
#include "ui/CommonToastData.h"

namespace game {

class GuiCommonIndicator;
class GuiCommonToast;

// The interface manager: the toast display and the network-loading indicator. While the
// indicator shows, the window manager ignores the back key.
class GuiManager : public Singleton<GuiManager> {
public:
    // Scene settings; either may be missing, and then its operations do nothing.
    void SetCommonToast(GuiCommonToast* toast);
    void SetCommonIndicator(GuiCommonIndicator* indicator);

    void ShowNetworkLoading(bool isShowLoading);
    bool IsShowNetworkLoading() const;
    // Wakes the toast when it is idle and queues the message.
    void ShowGameMessage(const CommonToastData& message);

private:
    engine::Ref<GuiCommonToast> _ctrCommonToast;
    engine::Ref<GuiCommonIndicator> _ctrCommonIndicator;
};

} // namespace game
