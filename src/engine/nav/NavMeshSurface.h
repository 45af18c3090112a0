#pragma once

#include <memory>

#include "engine/nav/NavMesh.h"
#include "engine/object/Component.h"

namespace engine {

// Holds the navigation mesh of a scene: baked from the box colliders on its object and under it
// (their world bounds, as they stand at the bake) and the off-mesh links among them. Agents find
// the first active surface and walk on its mesh.
class NavMeshSurface : public Component {
public:
    NavMeshBuildSettings Settings;

    // Bakes now; false when nothing walkable came out (the old mesh is dropped either way).
    bool BuildNavMesh();
    const std::shared_ptr<NavMesh>& Mesh() const { return _mesh; }

    // The first active surface with a baked mesh, or none.
    static NavMeshSurface* Find();

private:
    std::shared_ptr<NavMesh> _mesh;
};

} // namespace engine
