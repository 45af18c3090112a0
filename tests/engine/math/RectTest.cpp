/*
 * Checks a rectangle built from a corner and a size: its derived edges and centre, and which
 * points it contains.
 */
#include <gtest/gtest.h>

#include "engine/math/Rect.h"

namespace {

TEST(Rect, EdgesAndContainment) {
    // A corner at 10, 20 and a size of 100 by 50 give maximum edges 110 and 70, and a centre of 10
    // + 50 and 20 + 25.
    const engine::Rect rect{10.0f, 20.0f, 100.0f, 50.0f};
    EXPECT_EQ(rect, engine::Rect::MinMax(10.0f, 20.0f, 110.0f, 70.0f));
    EXPECT_FLOAT_EQ(rect.XMax(), 110.0f);
    EXPECT_FLOAT_EQ(rect.YMax(), 70.0f);
    EXPECT_EQ(rect.Center(), glm::vec2(60.0f, 45.0f));

    // The minimum edges belong to the rectangle, the maximum edges to its neighbours.
    const struct {
        glm::vec2 point;
        bool inside;
    } cases[] = {
        {{10.0f, 20.0f}, true},   {{109.99f, 69.99f}, true}, {{110.0f, 45.0f}, false}, {{60.0f, 70.0f}, false},
        {{9.99f, 45.0f}, false},  {{60.0f, 19.99f}, false},  {{60.0f, 45.0f}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + ", " + std::to_string(c.point.y));
        EXPECT_EQ(rect.Contains(c.point), c.inside);
    }
}

} // namespace
