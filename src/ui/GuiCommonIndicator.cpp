/*
 * Reads and writes the object's own active flag, so no separate shown state is kept.
 */
#include "ui/GuiCommonIndicator.h"

#include "engine/object/GameObject.h"

namespace game {

void GuiCommonIndicator::ShowLoading(bool isShow) { GetGameObject().SetActive(isShow); }

bool GuiCommonIndicator::IsShowLoading() const { return GetGameObject().ActiveSelf(); }

} // namespace game
