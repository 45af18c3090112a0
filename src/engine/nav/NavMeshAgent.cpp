/*
 * Moves an agent along the corners of a path on the current navigation mesh and keeps its object
 * in step. Warp sets the point on the mesh, Repath fills the list of corners ahead, and Update
 * uses that list up from the front until it is empty or a link begins. While a link is held,
 * Update leaves the corners alone, and a new destination waits until CompleteOffMeshLink.
 */
#include "engine/nav/NavMeshAgent.h"

#include <glm/geometric.hpp>

#include "engine/nav/NavMeshSurface.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

const glm::vec3 UP(0.0f, 1.0f, 0.0f);

// Looked up afresh on each call, so a rebake or a switched surface is picked up. The surface keeps
// ownership of the mesh.
NavMesh* CurrentMesh() {
    NavMeshSurface* surface = NavMeshSurface::Find();
    return surface ? surface->Mesh().get() : nullptr;
}

} // namespace

bool NavMeshAgent::EnsurePlaced() {
    if (_placed) return true;
    // Undoes the offset WriteTransform adds: with BaseOffset 1, an object at height 3 searches the
    // mesh from height 2.
    return Warp(GetTransform().Position() - UP * BaseOffset);
}

bool NavMeshAgent::Warp(glm::vec3 position) {
    NavMesh* mesh = CurrentMesh();
    if (!mesh) return false;
    const std::optional<glm::vec3> onMesh = mesh->SamplePosition(position, 1.0f);
    if (!onMesh) return false;
    _position = *onMesh;
    _placed = true;
    _corners.clear();
    _link = {};
    WriteTransform();
    return true;
}

void NavMeshAgent::WriteTransform() { GetTransform().SetPosition(_position + UP * BaseOffset); }

bool NavMeshAgent::SetDestination(glm::vec3 target) {
    _destination = target;
    if (_link.Valid) {
        _destinationPending = true;
        // True here says only that a mesh exists; whether a path does is known once the link is
        // complete.
        return CurrentMesh() != nullptr;
    }
    if (!EnsurePlaced()) return false;
    return Repath(target);
}

bool NavMeshAgent::Repath(glm::vec3 target) {
    NavMesh* mesh = CurrentMesh();
    // Cleared before anything can fail, so a failed request leaves the agent standing rather than
    // on its old path. A partial path counts as success.
    _corners.clear();
    if (!mesh) return false;
    NavMeshPath path = mesh->CalculatePath(_position, target);
    _pathStatus = path.Status;
    if (path.Status == NavPathStatus::Invalid) return false;
    // The first corner is where the agent stands.
    _corners.assign(path.Corners.begin() + (path.Corners.empty() ? 0 : 1), path.Corners.end());
    return true;
}

void NavMeshAgent::CompleteOffMeshLink() {
    if (!_link.Valid) return;
    _position = _link.EndPos;
    _link = {};
    // The corner after a link's start is the link's end, where the agent now stands.
    if (!_corners.empty() && glm::distance(_corners.front().Position, _position) < 1e-3f) _corners.erase(_corners.begin());
    WriteTransform();
    if (_destinationPending) {
        _destinationPending = false;
        Repath(_destination);
    }
}

void NavMeshAgent::Update() {
    const float dt = Time::DeltaTime();
    if (!EnsurePlaced()) return;
    const glm::vec3 before = _position;
    if (_link.Valid) {
        if (!AutoTraverseOffMeshLink) {
            _velocity = glm::vec3(0.0f);
            return;
        }
        const glm::vec3 toEnd = _link.EndPos - _position;
        const float distance = glm::length(toEnd);
        const float step = Speed * dt;
        if (distance <= step) {
            // Taken before CompleteOffMeshLink, which moves the agent and may replace its path.
            _velocity = dt > 0.0f ? toEnd / dt : glm::vec3(0.0f);
            CompleteOffMeshLink();
        } else {
            _position += toEnd / distance * step;
            _velocity = dt > 0.0f ? (_position - before) / dt : glm::vec3(0.0f);
            WriteTransform();
        }
        return;
    }
    if (_corners.empty()) {
        _velocity = glm::vec3(0.0f);
        return;
    }
    float step = Speed * dt;
    // One step may pass several corners: at speed 3.5 and 0.02 s it is 0.07, so a corner 0.03 away
    // leaves 0.04 for the next leg.
    while (step > 0.0f && !_corners.empty()) {
        // Copied, because the erase below would leave a reference pointing at another corner.
        const NavCorner corner = _corners.front();
        const glm::vec3 toCorner = corner.Position - _position;
        const float distance = glm::length(toCorner);
        if (distance > step) {
            _position += toCorner / distance * step;
            break;
        }
        _position = corner.Position;
        step -= distance;
        _corners.erase(_corners.begin());
        if (corner.LinkStart) {
            _link = {true, corner.Position, corner.LinkEnd};
            // The rest of the step is dropped; the crossing starts with the next update.
            break;
        }
    }
    _velocity = dt > 0.0f ? (_position - before) / dt : glm::vec3(0.0f);
    WriteTransform();
}

} // namespace engine
