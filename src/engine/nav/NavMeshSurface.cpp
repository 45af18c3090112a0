/*
 * Collects the boxes and links under one object into a single bake, and picks the surface whose
 * mesh agents walk on.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/nav/OffMeshLink.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace engine {

bool NavMeshSurface::BuildNavMesh() {
    NavMeshGeometry geometry;
    // The default argument leaves out whatever sits on inactive objects, here and for the links
    // below.
    for (const BoxCollider* box : GetGameObject().GetComponentsInChildren<BoxCollider>()) geometry.AddBox(box->WorldBounds());
    std::vector<OffMeshLinkSpec> links;
    for (const OffMeshLink* link : GetGameObject().GetComponentsInChildren<OffMeshLink>()) {
        const Transform* start = link->StartTransform.Get();
        const Transform* end = link->EndTransform.Get();
        // A link with either end unresolved is skipped; the others still bake.
        if (!start || !end) continue;
        links.push_back({start->Position(), end->Position(), link->Radius, link->BiDirectional});
    }
    _mesh = NavMesh::Bake(geometry, links, Settings);
    return _mesh != nullptr;
}

NavMeshSurface* NavMeshSurface::Find() {
    for (NavMeshSurface* surface : FindObjectsOfType<NavMeshSurface>())
        if (surface->Enabled() && surface->_mesh) return surface;
    return nullptr;
}

} // namespace engine
