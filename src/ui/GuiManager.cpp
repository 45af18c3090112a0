/*
 * Passes calls on to the toast display and the loading indicator, and does nothing, or answers
 * false, when the one needed is not set.
 */
#include "ui/GuiManager.h"

#include "engine/object/GameObject.h"
#include "ui/GuiCommonIndicator.h"
#include "ui/GuiCommonToast.h"

namespace game {

void GuiManager::SetCommonToast(GuiCommonToast* toast) { _ctrCommonToast = engine::MakeRef(toast); }
void GuiManager::SetCommonIndicator(GuiCommonIndicator* indicator) { _ctrCommonIndicator = engine::MakeRef(indicator); }

void GuiManager::ShowNetworkLoading(bool isShowLoading) {
    if (auto* indicator = _ctrCommonIndicator.Get()) indicator->ShowLoading(isShowLoading);
}

bool GuiManager::IsShowNetworkLoading() const {
    const auto* indicator = _ctrCommonIndicator.Get();
    return indicator && indicator->IsShowLoading();
}

void GuiManager::ShowGameMessage(const CommonToastData& message) {
    GuiCommonToast* toast = _ctrCommonToast.Get();
    if (!toast) return;
    // The toast deactivates its object when its queue runs dry, and its Update runs only while
    // active, so it is woken before the message goes in.
    if (!toast->GetGameObject().ActiveSelf()) toast->GetGameObject().SetActive(true);
    toast->AddMessage(message);
}

} // namespace game
