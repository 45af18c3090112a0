#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/nav/NavMesh.h"
#include "engine/object/Component.h"

namespace engine {

// The off-mesh link an agent stands on: where it begins and where it ends, on the mesh.
struct OffMeshLinkData {
    bool Valid = false;
    glm::vec3 StartPos{0.0f};
    glm::vec3 EndPos{0.0f};
};

// Walks its object over the scene's navigation mesh (NavMeshSurface::Find) to a destination, at
// Speed world units a second along the shortest path, with its object BaseOffset above the mesh.
//
// Update (phase 4): places the agent on the mesh when it is not yet, then moves it along its path
// and writes the object's position. When the path reaches an off-mesh link the agent stops on
// the link's start and counts as on the link: with AutoTraverseOffMeshLink it crosses in a
// straight line at its speed, otherwise it waits, leaving its object to whoever moves it, until
// CompleteOffMeshLink puts it on the link's end and it walks on.
class NavMeshAgent : public Component {
public:
    float Speed = 3.5f;
    float BaseOffset = 0.0f;
    bool AutoTraverseOffMeshLink = true;

    // Finds a path from where the agent stands; false when there is no mesh or no path. Asked for
    // while on a link, the path is found from the link's end once the link is complete.
    bool SetDestination(glm::vec3 target);
    glm::vec3 Destination() const { return _destination; }
    bool HasPath() const { return !_corners.empty(); }
    NavPathStatus PathStatus() const { return _pathStatus; }

    // What the last update moved by per second (zero while waiting on a link or standing).
    glm::vec3 Velocity() const { return _velocity; }
    // The velocity until the agent's next update.
    void SetVelocity(glm::vec3 velocity) { _velocity = velocity; }

    // The agent's point on the mesh (its object stands BaseOffset above it).
    glm::vec3 NextPosition() const { return _position; }
    bool IsOnNavMesh() const { return _placed; }
    // Puts the agent on the mesh point nearest to `position`; false when none is near.
    bool Warp(glm::vec3 position);

    bool IsOnOffMeshLink() const { return _link.Valid; }
    OffMeshLinkData CurrentOffMeshLinkData() const { return _link; }
    // Ends the crossing of the current link: the agent stands on its end and goes on along its
    // path. Nothing when it is on no link.
    void CompleteOffMeshLink();

protected:
    void Update() override;

private:
    bool EnsurePlaced();
    void WriteTransform();
    bool Repath(glm::vec3 target);

    glm::vec3 _position{0.0f};
    glm::vec3 _destination{0.0f};
    glm::vec3 _velocity{0.0f};
    std::vector<NavCorner> _corners; // still ahead, the next one first
    NavPathStatus _pathStatus = NavPathStatus::Invalid;
    OffMeshLinkData _link;
    bool _placed = false;
    bool _destinationPending = false;
};

} // namespace engine
