/*
 * Shifts the area down by the view height, so 12 puts it at -12.
 */
#include "game/GameArea.h"

#include "engine/object/Transform.h"

namespace game {

void GameArea::SetHeight(float height) {
    auto& transform = GetTransform();
    glm::vec3 position = transform.Position();
    position.y = -height;
    transform.SetPosition(position);
}

} // namespace game
