/*
 * Bakes triangles into a Detour navigation mesh of a single tile and answers position and path
 * queries on it. Bake runs Recast's stages in a fixed order, each working on the result of earlier
 * ones, then packs the polygons and the off-mesh links into tile data that the mesh takes over.
 * The queries first snap world points to the nearest polygon and share the one query object that
 * belongs to the mesh.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/log/Log.h"

namespace engine {

namespace {

// Carried by walkable ground and links alike. A default dtQueryFilter passes only polygons with at
// least one flag set.
constexpr unsigned short WALKABLE_FLAG = 1;
// Sizes the stack buffers of CalculatePath. A route through more polygons is cut at this count and
// so comes back as Partial.
constexpr int MAX_POLYS = 512;
// Also Detour's own limit: dtCreateNavMeshData refuses polygons with more vertices.
constexpr int MAX_VERTS_PER_POLY = 6;

// Recast's working data, freed whatever way the bake ends.
struct BakeScratch {
    rcHeightfield* Solid = nullptr;
    rcCompactHeightfield* Compact = nullptr;
    rcContourSet* Contours = nullptr;
    rcPolyMesh* Polys = nullptr;
    rcPolyMeshDetail* Detail = nullptr;
    // The rcFree functions accept null, so stages the bake never reached need no check.
    ~BakeScratch() {
        rcFreeHeightField(Solid);
        rcFreeCompactHeightfield(Compact);
        rcFreeContourSet(Contours);
        rcFreePolyMesh(Polys);
        rcFreePolyMeshDetail(Detail);
    }
};

std::shared_ptr<NavMesh> Failed(const char* step) {
    Log::Error(std::string("NavMesh bake failed at ") + step);
    return nullptr;
}

} // namespace

void NavMeshGeometry::AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    // Three floats make a vertex, and triangles share none: the second triangle gets the indices
    // 3, 4, 5.
    const int base = static_cast<int>(_vertices.size() / 3);
    for (const glm::vec3& v : {a, b, c}) {
        _vertices.push_back(v.x);
        _vertices.push_back(v.y);
        _vertices.push_back(v.z);
    }
    _triangles.insert(_triangles.end(), {base, base + 1, base + 2});
}

void NavMeshGeometry::AddBox(const Bounds& box) {
    const glm::vec3 lo = box.Min(), hi = box.Max();
    // Each argument picks the low (0) or high (1) side of its axis: corner(0, 1, 0) is (lo.x,
    // hi.y, lo.z).
    const auto corner = [&](int x, int y, int z) {
        return glm::vec3(x ? hi.x : lo.x, y ? hi.y : lo.y, z ? hi.z : lo.z);
    };
    // Each face as two triangles, counter-clockwise seen from outside; Recast takes a triangle
    // as facing up when it runs counter-clockwise seen from above.
    const auto face = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    };
    // The first two edges run along +z and then +x, whose cross product is +y, so this face points
    // up and can be marked walkable. The others are still rasterized, as solid matter.
    face(corner(0, 1, 0), corner(0, 1, 1), corner(1, 1, 1), corner(1, 1, 0)); // top
    face(corner(0, 0, 0), corner(1, 0, 0), corner(1, 0, 1), corner(0, 0, 1)); // bottom
    face(corner(0, 0, 0), corner(0, 1, 0), corner(1, 1, 0), corner(1, 0, 0)); // -z
    face(corner(0, 0, 1), corner(1, 0, 1), corner(1, 1, 1), corner(0, 1, 1)); // +z
    face(corner(0, 0, 0), corner(0, 0, 1), corner(0, 1, 1), corner(0, 1, 0)); // -x
    face(corner(1, 0, 0), corner(1, 1, 0), corner(1, 1, 1), corner(1, 0, 1)); // +x
}

NavMesh::~NavMesh() {
    // The query refers to the mesh, so it goes first.
    dtFreeNavMeshQuery(_query);
    dtFreeNavMesh(_mesh);
}

std::shared_ptr<NavMesh> NavMesh::Bake(const NavMeshGeometry& geometry, const std::vector<OffMeshLinkSpec>& links,
                                       const NavMeshBuildSettings& settings) {
    // rcCalcBounds reads the first vertex without checking that there is one.
    if (geometry.Empty()) {
        Log::Error("NavMesh bake: no geometry");
        return nullptr;
    }
    const float* verts = geometry.Vertices().data();
    const int vertCount = static_cast<int>(geometry.Vertices().size() / 3);
    const int* tris = geometry.Triangles().data();
    const int triCount = static_cast<int>(geometry.Triangles().size() / 3);

    rcConfig cfg{};
    // Both cell sizes are divisors below and must be above zero.
    cfg.cs = settings.CellSize;
    cfg.ch = settings.CellHeight;
    cfg.walkableSlopeAngle = settings.AgentMaxSlope;
    // From world units to whole cells, rounded to the cautious side: height and radius up, climb
    // down. With cells 0.25 high, a height of 1.8 gives 8 (7.2 rounded up) and a climb of 0.4
    // gives 1 (1.6 rounded down).
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.AgentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.AgentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.AgentRadius / cfg.cs));
    // Twelve world units in cells: 48 at a cell size of 0.25.
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas are counted in cells, so their world size changes with the cell size: 4 cells
    // of 0.25 cover 0.5 by 0.5. Smaller isolated regions are dropped; those below the merge area
    // join a neighbour where they can.
    cfg.minRegionArea = 4;
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = MAX_VERTS_PER_POLY;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts, vertCount, cfg.bmin, cfg.bmax);
    // Room above the highest surface, so that links and agents standing on it fit in the tile.
    cfg.bmax[1] += settings.AgentHeight;
    // A cell of margin around the geometry: flat or thin geometry still gets a grid with an area.
    cfg.bmin[0] -= cfg.cs;
    cfg.bmin[2] -= cfg.cs;
    cfg.bmax[0] += cfg.cs;
    cfg.bmax[2] += cfg.cs;
    // Has to come after the margins, as the grid is sized from the final bounds.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    // False turns off Recast's own log and timers, so a failing stage is reported through Failed.
    rcContext context(false);
    BakeScratch s;
    s.Solid = rcAllocHeightfield();
    if (!s.Solid || !rcCreateHeightfield(&context, *s.Solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return Failed("heightfield");
    // Starts at zero, the unwalkable area, because the marking only sets triangles within the
    // slope limit and leaves the others untouched.
    std::vector<unsigned char> areas(static_cast<size_t>(triCount), 0);
    rcMarkWalkableTriangles(&context, cfg.walkableSlopeAngle, verts, vertCount, tris, triCount, areas.data());
    if (!rcRasterizeTriangles(&context, verts, vertCount, tris, areas.data(), triCount, *s.Solid, cfg.walkableClimb))
        return Failed("rasterize");
    // Must run before the ledge filter: it makes low obstacles within climbing height walkable
    // again, and afterwards it could bring back spans that the ledge filter had ruled out.
    rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *s.Solid);
    rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, *s.Solid);
    rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *s.Solid);
    s.Compact = rcAllocCompactHeightfield();
    if (!s.Compact || !rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, *s.Solid, *s.Compact))
        return Failed("compact heightfield");
    // Pulls the walkable area back from walls and edges by the agent's radius, so that the queries
    // can treat the agent as a point.
    if (!rcErodeWalkableArea(&context, cfg.walkableRadius, *s.Compact)) return Failed("erode");
    // rcBuildRegions grows its regions along this distance field, so it has to exist first.
    if (!rcBuildDistanceField(&context, *s.Compact)) return Failed("distance field");
    // The 0 is the border size: a single tile has no neighbours to overlap with.
    if (!rcBuildRegions(&context, *s.Compact, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return Failed("regions");
    s.Contours = rcAllocContourSet();
    if (!s.Contours || !rcBuildContours(&context, *s.Compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *s.Contours))
        return Failed("contours");
    s.Polys = rcAllocPolyMesh();
    if (!s.Polys || !rcBuildPolyMesh(&context, *s.Contours, cfg.maxVertsPerPoly, *s.Polys))
        return Failed("polygons");
    // Recast counts an empty result as success, but Detour cannot build a tile from it.
    if (s.Polys->npolys == 0) {
        Log::Error("NavMesh bake: no walkable ground");
        return nullptr;
    }
    s.Detail = rcAllocPolyMeshDetail();
    if (!s.Detail ||
        !rcBuildPolyMeshDetail(&context, *s.Polys, *s.Compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *s.Detail))
        return Failed("detail");
    // rcBuildPolyMesh leaves the flags at zero; without this loop the query filter would reject
    // all ground.
    for (int i = 0; i < s.Polys->npolys; ++i)
        if (s.Polys->areas[i] == RC_WALKABLE_AREA) s.Polys->flags[i] = WALKABLE_FLAG;

    // Parallel arrays with one entry per link, except six floats per link in linkVerts (start,
    // then end). The parameters below only point into them, so they must live until
    // dtCreateNavMeshData returns.
    std::vector<float> linkVerts;
    std::vector<float> linkRadii;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned char> linkAreas;
    std::vector<unsigned char> linkDirs;
    std::vector<unsigned int> linkIds;
    for (const OffMeshLinkSpec& link : links) {
        linkVerts.insert(linkVerts.end(), {link.Start.x, link.Start.y, link.Start.z, link.End.x, link.End.y, link.End.z});
        linkRadii.push_back(link.Radius);
        linkFlags.push_back(WALKABLE_FLAG);
        linkAreas.push_back(RC_WALKABLE_AREA);
        // Zero makes a link one-way, from Start to End.
        linkDirs.push_back(link.Bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        // The size before the push is the link's index in the list: 0 for the first.
        linkIds.push_back(static_cast<unsigned int>(linkIds.size()));
    }

    dtNavMeshCreateParams params{};
    params.verts = s.Polys->verts;
    params.vertCount = s.Polys->nverts;
    params.polys = s.Polys->polys;
    params.polyAreas = s.Polys->areas;
    params.polyFlags = s.Polys->flags;
    params.polyCount = s.Polys->npolys;
    params.nvp = s.Polys->nvp;
    params.detailMeshes = s.Detail->meshes;
    params.detailVerts = s.Detail->verts;
    params.detailVertsCount = s.Detail->nverts;
    params.detailTris = s.Detail->tris;
    params.detailTriCount = s.Detail->ntris;
    params.offMeshConVerts = linkVerts.data();
    params.offMeshConRad = linkRadii.data();
    params.offMeshConFlags = linkFlags.data();
    params.offMeshConAreas = linkAreas.data();
    params.offMeshConDir = linkDirs.data();
    params.offMeshConUserID = linkIds.data();
    params.offMeshConCount = static_cast<int>(links.size());
    // World units here, unlike the cell counts in cfg.
    params.walkableHeight = settings.AgentHeight;
    params.walkableRadius = settings.AgentRadius;
    params.walkableClimb = settings.AgentMaxClimb;
    rcVcopy(params.bmin, s.Polys->bmin);
    rcVcopy(params.bmax, s.Polys->bmax);
    // The polygon vertices are grid coordinates, which Detour places with bmin and these sizes: x
    // = 10 with a bmin of -5 and cells of 0.25 lies at -2.5. Link and detail vertices are in world
    // units already.
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return Failed("tile data");

    // From here on the shared pointer cleans up: a failure return runs the destructor, which frees
    // the mesh and the query.
    std::shared_ptr<NavMesh> mesh(new NavMesh());
    mesh->_settings = settings;
    mesh->_polygonCount = s.Polys->npolys;
    mesh->_linkCount = static_cast<int>(links.size());
    mesh->_mesh = dtAllocNavMesh();
    // Once init succeeds, DT_TILE_FREE_DATA makes the mesh the owner of data, so the later failure
    // return must not free it.
    if (!mesh->_mesh || dtStatusFailed(mesh->_mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data); // a tile that failed to join is not the mesh's to free
        return Failed("navmesh init");
    }
    mesh->_query = dtAllocNavMeshQuery();
    // The number caps the search nodes. A search that runs out of them still gives its best path
    // so far, which CalculatePath reports as Partial.
    if (!mesh->_query || dtStatusFailed(mesh->_query->init(mesh->_mesh, 2048))) return Failed("query init");
    return mesh;
}

std::optional<glm::vec3> NavMesh::SamplePosition(glm::vec3 point, float range) const {
    // Half sizes of the search box, twice as far vertically: a range of 1 searches 2 wide and 4
    // high. The range bounds the box, not the distance to the result.
    const float extents[3] = {range, range * 2.0f, range};
    const dtQueryFilter filter;
    dtPolyRef ref = 0;
    float nearest[3];
    // Finding nothing in the box still counts as success, with a zero ref, so both need checking.
    if (dtStatusFailed(_query->findNearestPoly(&point.x, extents, &filter, &ref, nearest)) || ref == 0)
        return std::nullopt;
    return glm::vec3(nearest[0], nearest[1], nearest[2]);
}

NavMeshPath NavMesh::CalculatePath(glm::vec3 from, glm::vec3 to) const {
    NavMeshPath path;
    const dtQueryFilter filter;
    const float extents[3] = {2.0f, 4.0f, 2.0f};
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    // A point with no polygon in its search box ends the call with the default path, without
    // corners.
    if (dtStatusFailed(_query->findNearestPoly(&from.x, extents, &filter, &startRef, start)) || !startRef) return path;
    if (dtStatusFailed(_query->findNearestPoly(&to.x, extents, &filter, &endRef, end)) || !endRef) return path;

    dtPolyRef polys[MAX_POLYS];
    int polyCount = 0;
    if (dtStatusFailed(_query->findPath(startRef, endRef, start, end, &filter, polys, &polyCount, MAX_POLYS)) ||
        polyCount == 0)
        return path;
    // findPath also succeeds when the target cannot be reached; its polygons then end at the one
    // nearest to the target, so only the last polygon tells the two cases apart.
    path.Status = polys[polyCount - 1] == endRef ? NavPathStatus::Complete : NavPathStatus::Partial;
    if (path.Status == NavPathStatus::Partial) {
        // Walk to the point of the last reachable polygon nearest to the target.
        float closest[3];
        if (dtStatusSucceed(_query->closestPointOnPoly(polys[polyCount - 1], end, closest, nullptr)))
            dtVcopy(end, closest);
    }

    float straight[MAX_POLYS * 3];
    unsigned char flags[MAX_POLYS];
    dtPolyRef refs[MAX_POLYS];
    int cornerCount = 0;
    // Pulls the polygon corridor tight into corner points, from start to end.
    if (dtStatusFailed(_query->findStraightPath(start, end, polys, polyCount, straight, flags, refs, &cornerCount,
                                                MAX_POLYS))) {
        // Status already reads Complete or Partial here and has to be taken back.
        path.Status = NavPathStatus::Invalid;
        return path;
    }
    for (int i = 0; i < cornerCount; ++i) {
        NavCorner corner;
        corner.Position = glm::vec3(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
        // The flag marks the corner where a link begins, and the next corner is its landing point.
        // For corners A, B (flagged), C, B gets C as LinkEnd, and C still follows as a corner of
        // its own. The bounds check covers a flagged last corner, which has no successor.
        if ((flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) && i + 1 < cornerCount) {
            corner.LinkStart = true;
            corner.LinkEnd = glm::vec3(straight[i * 3 + 3], straight[i * 3 + 4], straight[i * 3 + 5]);
        }
        path.Corners.push_back(corner);
    }
    return path;
}

std::vector<std::vector<glm::vec3>> NavMesh::PolygonOutlines() const {
    std::vector<std::vector<glm::vec3>> outlines;
    // The pointer to const selects Detour's public getTile; the overload for a non-const mesh is
    // private.
    const dtNavMesh* mesh = _mesh;
    for (int t = 0; t < mesh->getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh->getTile(t);
        // Tile slots not in use have no header.
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // Detour stores links as polygons too, with two vertices and no area to outline.
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            std::vector<glm::vec3> outline;
            for (int v = 0; v < poly.vertCount; ++v) {
                // World positions of the coarse polygon, three floats per vertex; the finer
                // heights of the detail mesh are not in them.
                const float* at = &tile->verts[poly.verts[v] * 3];
                outline.emplace_back(at[0], at[1], at[2]);
            }
            outlines.push_back(std::move(outline));
        }
    }
    return outlines;
}

} // namespace engine
