/*
 * Bakes navigation meshes from simple boxes and asks them for paths. The cases cover a detour
 * round a wall, two floors with and without a link between them, and geometry that gives no mesh.
 * Baking comes first and its result is tested before use, because it is empty when nothing can be
 * walked on.
 */
#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/nav/NavMesh.h"

namespace {

using engine::Bounds;
using engine::NavMesh;
using engine::NavMeshGeometry;
using engine::NavPathStatus;

// Whether a straight walk from a to b passes over the box's footprint (seen from above).
bool Crosses(glm::vec3 a, glm::vec3 b, const Bounds& box) {
    // Tests 201 evenly spaced points, so a 10-unit segment is sampled every 0.05 units, far finer
    // than the 0.8-unit wall. The strict comparisons let a walk that only touches the edge pass.
    for (int i = 0; i <= 200; ++i) {
        const glm::vec3 p = glm::mix(a, b, i / 200.0f);
        if (p.x > box.Min().x && p.x < box.Max().x && p.z > box.Min().z && p.z < box.Max().z) return true;
    }
    return false;
}

TEST(NavMeshTest, PathOnTheBakedMeshGoesAroundAWall) {
    NavMeshGeometry geometry;
    geometry.AddBox(Bounds::FromMinMax({-5.0f, -0.5f, -5.0f}, {5.0f, 0.0f, 5.0f}));
    // A wall across the floor with a way round at its north end only.
    const Bounds wall = Bounds::FromMinMax({-0.4f, 0.0f, -5.0f}, {0.4f, 2.5f, 3.0f});
    // The wall ends at z = 3 and the floor at z = 5, which leaves an opening two units wide.
    geometry.AddBox(wall);
    const auto mesh = NavMesh::Bake(geometry, {});
    ASSERT_TRUE(mesh);
    EXPECT_GT(mesh->PolygonCount(), 0);

    const engine::NavMeshPath path = mesh->CalculatePath({-3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f});
    ASSERT_EQ(path.Status, NavPathStatus::Complete);
    // Start, end and at least one bend, since the straight line along z = 0 would run through the
    // wall.
    ASSERT_GE(path.Corners.size(), 3u);
    EXPECT_NEAR(glm::distance(path.Corners.front().Position, glm::vec3(-3.0f, 0.0f, 0.0f)), 0.0f, 0.1f);
    EXPECT_NEAR(glm::distance(path.Corners.back().Position, glm::vec3(3.0f, 0.0f, 0.0f)), 0.0f, 0.1f);
    const auto north = std::max_element(path.Corners.begin(), path.Corners.end(),
                                        [](const auto& a, const auto& b) { return a.Position.z < b.Position.z; });
    EXPECT_GT(north->Position.z, 3.0f) << "the path must pass the wall's open end";
    for (size_t i = 1; i < path.Corners.size(); ++i)
        EXPECT_FALSE(Crosses(path.Corners[i - 1].Position, path.Corners[i].Position, wall)) << "segment " << i;
}

TEST(NavMeshTest, AnOffMeshLinkJoinsTwoFieldsAndItsCornerCarriesTheFarEnd) {
    NavMeshGeometry geometry;
    geometry.AddBox(Bounds::FromMinMax({-3.0f, -0.5f, -6.0f}, {3.0f, 0.0f, -1.0f}));
    geometry.AddBox(Bounds::FromMinMax({-3.0f, -0.5f, 1.0f}, {3.0f, 0.0f, 6.0f}));
    const glm::vec3 from(0.0f, 0.0f, -4.0f), to(0.0f, 0.0f, 4.0f);

    // The floors stop at z = -1 and z = 1. With no link over that gap the query still returns a
    // path, but marks it as partial.
    const auto apart = NavMesh::Bake(geometry, {});
    ASSERT_TRUE(apart);
    EXPECT_EQ(apart->CalculatePath(from, to).Status, NavPathStatus::Partial);

    // The link runs from z = -1.5 to z = 1.5, so each end lies half a unit inside its floor.
    const auto linked = NavMesh::Bake(geometry, {{{0.0f, 0.0f, -1.5f}, {0.0f, 0.0f, 1.5f}, 0.5f, true}});
    ASSERT_TRUE(linked);
    const engine::NavMeshPath path = linked->CalculatePath(from, to);
    ASSERT_EQ(path.Status, NavPathStatus::Complete);
    const auto link = std::find_if(path.Corners.begin(), path.Corners.end(), [](const auto& c) { return c.LinkStart; });
    ASSERT_NE(link, path.Corners.end());
    EXPECT_NEAR(link->Position.z, -1.5f, 0.05f);
    EXPECT_NEAR(link->LinkEnd.z, 1.5f, 0.05f);
    // The corner after the link is read next, so it must exist; the walk resumes exactly where the
    // link lands.
    ASSERT_NE(link + 1, path.Corners.end());
    EXPECT_EQ((link + 1)->Position, link->LinkEnd);
}

TEST(NavMeshTest, NothingWalkableBakesNoMesh) {
    EXPECT_FALSE(NavMesh::Bake(NavMeshGeometry{}, {}));
    NavMeshGeometry wallOnly;
    // Facing sideways only: no triangle faces up.
    wallOnly.AddTriangle({0.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f}, {2.0f, 2.0f, 0.0f});
    EXPECT_FALSE(NavMesh::Bake(wallOnly, {}));
}

} // namespace
