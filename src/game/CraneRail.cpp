#include "game/CraneRail.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "game/GameManager.h"

namespace game {

namespace {

constexpr float SEAM_OVERLAP = 0.03f;

void PlaceAt(engine::SpriteRenderer& renderer, float x) {
    auto& transform = renderer.GetTransform();
    const glm::vec3 at = transform.Position();
    transform.SetPosition({x, at.y, at.z});
}

} // namespace

void CraneRail::SetPieces(const std::vector<engine::SpriteRenderer*>& pieces) {
    _pieces.clear();
    for (engine::SpriteRenderer* piece : pieces) _pieces.push_back(engine::MakeRef(piece));
}

void CraneRail::SetEnds(engine::SpriteRenderer* left, engine::SpriteRenderer* right) {
    _leftEnd = engine::MakeRef(left);
    _rightEnd = engine::MakeRef(right);
}

void CraneRail::LateUpdate() {
    const GameManager* manager = GameManager::Instance();
    if (!manager) return;
    const float left = manager->PlayColumnLeft(), right = manager->PlayColumnRight();
    if (left == _left && right == _right) return;
    Layout(left, right);
}

void CraneRail::Layout(float left, float right) {
    _left = left;
    _right = right;
    const float span = std::max(0.0f, right - left);
    const size_t wanted = span > 0.0f ? std::max<size_t>(1, static_cast<size_t>(std::lround(span / PIECE_WIDTH))) : 0;
    const size_t shown = std::min(wanted, _pieces.size());
    // Too few pieces for the column would leave a gap: the last ones stretch to close it.
    const float width = shown > 0 ? span / static_cast<float>(shown) : 0.0f;
    for (size_t i = 0; i < _pieces.size(); ++i) {
        engine::SpriteRenderer* piece = _pieces[i].Get();
        if (!piece) continue;
        piece->GetGameObject().SetActive(i < shown);
        if (i >= shown) continue;
        // Each piece but the last reaches a little under the next one, so that the soft edges
        // of two pictures never leave a light seam between them.
        piece->DrawSize = {width + (i + 1 < shown ? SEAM_OVERLAP : 0.0f), HEIGHT};
        PlaceAt(*piece, left + width * static_cast<float>(i));
    }
    if (engine::SpriteRenderer* end = _leftEnd.Get()) {
        end->GetGameObject().SetActive(shown > 0);
        PlaceAt(*end, left + END_WIDTH * 0.5f);
    }
    if (engine::SpriteRenderer* end = _rightEnd.Get()) {
        end->GetGameObject().SetActive(shown > 0);
        end->FlipX = true;
        PlaceAt(*end, right - END_WIDTH * 0.5f);
    }
}

} // namespace game
