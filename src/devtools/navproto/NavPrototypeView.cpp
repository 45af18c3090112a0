/*
 * Paints the scene as flat rectangles, found afresh by type on each call, so objects need no
 * registration. Collect adds boxes first, then links, then agents, and relies on that order for
 * what lies on top. Fill projects world corners to the screen, and Square builds on it for dots
 * and agents.
 */
#include "devtools/navproto/NavPrototypeView.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"

namespace game {

namespace {

const engine::Color GROUND = engine::Color::FromBytes(0x8f, 0xc9, 0x6b);
const engine::Color WALL = engine::Color::FromBytes(0x6d, 0x4c, 0x3d);
const engine::Color WATER = engine::Color::FromBytes(0x5f, 0xb4, 0xe6, 0xb0);
const engine::Color LINK = engine::Color::FromBytes(0xff, 0xd2, 0x4a);
const engine::Color PLAYER = engine::Color::FromBytes(0xe8, 0x5d, 0x4f);
const engine::Color FOLLOWER = engine::Color::FromBytes(0x4f, 0x6b, 0xe8);

// Projects two opposite corners and sorts them per axis, since a world minimum need not be the
// screen minimum. Two corners are enough only while the camera looks along a world axis with its
// screen edges parallel to the others.
void Fill(engine::RenderList& list, const engine::Camera& camera, glm::vec3 lo, glm::vec3 hi, engine::Color color) {
    const glm::vec3 a = camera.WorldToScreenPoint(lo);
    const glm::vec3 b = camera.WorldToScreenPoint(hi);
    engine::DrawRequest request;
    request.Kind = engine::DrawKind::Fill;
    request.Destination = engine::Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    request.Tint = color;
    list.Add(request);
}

void Square(engine::RenderList& list, const engine::Camera& camera, glm::vec3 centre, float half, engine::Color color) {
    Fill(list, camera, centre - glm::vec3(half, 0.0f, half), centre + glm::vec3(half, 0.0f, half), color);
}

} // namespace

void NavPrototypeView::Collect(engine::RenderList& list, const engine::Camera& camera) {
    // Boxes lowest first, so that walls and water lie over the ground they stand on.
    std::vector<engine::BoxCollider*> boxes;
    // Agents are drawn as squares further down. Without this test the player's box, whose top is
    // at y = 1, would also be painted as a wall.
    for (engine::BoxCollider* box : engine::FindObjectsOfType<engine::BoxCollider>())
        if (!box->GetGameObject().GetComponent<engine::NavMeshAgent>()) boxes.push_back(box);
    // In the prototype scene the tops are 0 for the fields, 0.5 for the pool and 2.5 for the wall.
    // Boxes of equal height keep the order in which they were found.
    std::stable_sort(boxes.begin(), boxes.end(), [](const engine::BoxCollider* a, const engine::BoxCollider* b) {
        return a->WorldBounds().Max().y < b->WorldBounds().Max().y;
    });
    for (const engine::BoxCollider* box : boxes) {
        const engine::Bounds bounds = box->WorldBounds();
        const bool water = box->GetGameObject().GetComponent<engine::TriggerVolume>() != nullptr;
        // Water is decided by the trigger volume before height counts; of the rest, a top above
        // 0.5 makes a wall.
        Fill(list, camera, bounds.Min(), bounds.Max(), water ? WATER : bounds.Max().y > 0.5f ? WALL : GROUND);
    }
    for (const engine::OffMeshLink* link : engine::FindObjectsOfType<engine::OffMeshLink>()) {
        const engine::Transform* start = link->StartTransform.Get();
        const engine::Transform* end = link->EndTransform.Get();
        if (!start || !end) continue;
        // Nine dots, both ends included: a link from z = -1.5 to 1.5 gets one every 0.375.
        for (int i = 0; i <= 8; ++i)
            Square(list, camera, glm::mix(start->Position(), end->Position(), i / 8.0f), 0.08f, LINK);
    }
    for (const engine::NavMeshAgent* agent : engine::FindObjectsOfType<engine::NavMeshAgent>()) {
        // Subtracting BaseOffset gives the height above the ground: an agent standing at y = 0.5
        // with offset 0.5 gets half size 0.3, and one raised by 2 gets 0.5.
        const glm::vec3 at = agent->GetTransform().Position();
        // Higher up (in a jump) looks bigger, as seen from above.
        const float half = 0.3f + 0.1f * std::max(0.0f, at.y - agent->BaseOffset);
        const bool player = agent->GetGameObject().Tag == "Player";
        Square(list, camera, at, half, player ? PLAYER : FOLLOWER);
    }
}

} // namespace game
