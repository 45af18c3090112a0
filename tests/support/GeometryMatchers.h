#pragma once

#include <algorithm>
#include <cmath>
#include <ostream>
#include <type_traits>

#include <gmock/gmock.h>
#include <glm/glm.hpp>

#include "engine/math/Rect.h"

// Readable failure messages for the vectors and rectangles of the geometry tests.
namespace glm {
inline void PrintTo(const vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const vec3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
} // namespace glm

namespace engine {
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "Rect(" << r.X << ", " << r.Y << ", " << r.Width << ", " << r.Height << ")";
}
} // namespace engine

namespace testing_support {

// Float arithmetic through matrices and quaternions is close, not exact.
constexpr float GEOMETRY_TOLERANCE = 1e-3f;

inline bool Near(float a, float b) { return std::abs(a - b) <= GEOMETRY_TOLERANCE * std::max(1.0f, std::abs(b)); }
inline bool Near(glm::vec2 a, glm::vec2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }
inline bool Near(glm::vec3 a, glm::vec3 b) { return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z); }
inline bool Near(const engine::Rect& a, const engine::Rect& b) {
    return Near(a.X, b.X) && Near(a.Y, b.Y) && Near(a.Width, b.Width) && Near(a.Height, b.Height);
}

MATCHER_P(IsNear, expected, "is near " + ::testing::PrintToString(expected)) {
    return Near(arg, static_cast<std::decay_t<decltype(arg)>>(expected));
}

} // namespace testing_support
