/*
 * The translation is looked up on each enable, so a label already on screen keeps its text until
 * it is enabled again.
 */
#include "ui/LocalizedText.h"

#include "engine/gui/Text.h"
#include "engine/i18n/Localization.h"
#include "engine/object/GameObject.h"

namespace game {

void LocalizedText::OnEnable() {
    if (auto* text = GetGameObject().GetComponent<engine::Text>())
        text->SetText(engine::Localization::GetTranslation(Term));
}

} // namespace game
