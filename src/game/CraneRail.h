#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// The crane's rail along the top of the screen. It spans exactly the play column the game
// manager has fitted, from one edge to the other, with an end plate inside each edge: on a
// screen wider than the column it stops where the column does, and it follows the column when
// the lobby fits it again to a resized window. The pieces are stretched a little, never cut, so
// that a whole number of them fills the column.
//
// LateUpdate lays the pieces out again when the column has changed; nothing else changes.
class CraneRail : public engine::Component {
public:
    // The rail picture's own width in world units; a piece is drawn between 0.75 and 1.5 times it.
    static constexpr float PIECE_WIDTH = 1.2f;
    static constexpr float HEIGHT = 0.4f;
    static constexpr float END_WIDTH = 0.24f;

    // The pieces (pivot at their top left) and the two end plates (pivot at their top centre),
    // made by the scene; the rail shows as many pieces as the column needs and hides the rest.
    void SetPieces(const std::vector<engine::SpriteRenderer*>& pieces);
    void SetEnds(engine::SpriteRenderer* left, engine::SpriteRenderer* right);

    // The world x range the rail was last laid out over (0, 0 before the first layout).
    float Left() const { return _left; }
    float Right() const { return _right; }

protected:
    void LateUpdate() override;

private:
    void Layout(float left, float right);

    std::vector<engine::Ref<engine::SpriteRenderer>> _pieces;
    engine::Ref<engine::SpriteRenderer> _leftEnd;
    engine::Ref<engine::SpriteRenderer> _rightEnd;
    float _left = 0.0f;
    float _right = 0.0f;
};

} // namespace game
