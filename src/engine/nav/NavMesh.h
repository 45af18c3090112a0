#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/Bounds.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

// How a navigation mesh is baked: the voxel size and the agent it is baked for. World units, with
// +y up; walkable ground is whatever faces up at no more than AgentMaxSlope degrees and has
// AgentHeight of free room above it, shrunk by AgentRadius away from walls and edges.
struct NavMeshBuildSettings {
    float CellSize = 0.1f;
    float CellHeight = 0.05f;
    float AgentHeight = 2.0f;
    float AgentRadius = 0.3f;
    float AgentMaxClimb = 0.4f;
    float AgentMaxSlope = 45.0f;
};

// The triangles a mesh is baked from, in world space.
class NavMeshGeometry {
public:
    void AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c);
    // The twelve triangles of a box's faces, wound outwards.
    void AddBox(const Bounds& box);

    const std::vector<float>& Vertices() const { return _vertices; }
    const std::vector<int>& Triangles() const { return _triangles; }
    bool Empty() const { return _triangles.empty(); }

private:
    std::vector<float> _vertices;
    std::vector<int> _triangles;
};

// A connection the baked ground lacks (a jump across a gap, a step down a ledge): two points on
// the mesh, each within Radius of a polygon.
struct OffMeshLinkSpec {
    glm::vec3 Start{0.0f};
    glm::vec3 End{0.0f};
    float Radius = 0.5f;
    bool Bidirectional = true;
};

// One point of a path. A corner that starts an off-mesh link carries the link's far end; the
// next corner of the path is that end.
struct NavCorner {
    glm::vec3 Position{0.0f};
    bool LinkStart = false;
    glm::vec3 LinkEnd{0.0f};
};

enum class NavPathStatus { Complete, Partial, Invalid };

struct NavMeshPath {
    NavPathStatus Status = NavPathStatus::Invalid;
    // From the start point (first) to the end point or, on a partial path, the nearest point to
    // it that can be reached (last).
    std::vector<NavCorner> Corners;
};

// A baked navigation mesh (Recast) and the queries agents need on it (Detour). One tile; the
// prototype scenes are small.
class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Bakes the geometry; none when it yields no walkable polygon (logged).
    static std::shared_ptr<NavMesh> Bake(const NavMeshGeometry& geometry, const std::vector<OffMeshLinkSpec>& links,
                                         const NavMeshBuildSettings& settings = {});

    // The nearest point of the mesh within `range` world units (vertically twice that), or none.
    std::optional<glm::vec3> SamplePosition(glm::vec3 point, float range = 1.0f) const;

    // The shortest path over the mesh and its links, as the corners an agent walks through.
    NavMeshPath CalculatePath(glm::vec3 from, glm::vec3 to) const;

    int PolygonCount() const { return _polygonCount; }
    int LinkCount() const { return _linkCount; }
    const NavMeshBuildSettings& Settings() const { return _settings; }

    // The outlines of the walkable polygons (each polygon's corners in order), for drawing.
    std::vector<std::vector<glm::vec3>> PolygonOutlines() const;

private:
    NavMesh() = default;

    dtNavMesh* _mesh = nullptr;
    dtNavMeshQuery* _query = nullptr;
    NavMeshBuildSettings _settings;
    int _polygonCount = 0;
    int _linkCount = 0;
};

} // namespace engine
