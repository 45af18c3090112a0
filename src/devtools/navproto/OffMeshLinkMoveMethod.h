#pragma once

namespace game {

// How the prototype character crosses an off-mesh link.
enum class OffMeshLinkMoveMethod : int { Teleport = 0, NormalSpeed = 1, Parabola = 2, Curve = 3 };

} // namespace game
