/*
 * Finds entries by comparing two scans: each fixed step collects the colliders overlapping now,
 * and those absent from the previous step's list count as entered. The new list replaces the old
 * before handlers run, so InsideCount already includes the newcomers they hear about.
 */
#include "engine/physics/TriggerVolume.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace engine {

void TriggerVolume::FixedUpdate() {
    const std::vector<BoxCollider*> own = GetGameObject().GetComponents<BoxCollider>();
    if (own.empty()) return;
    std::vector<Ref<BoxCollider>> inside;
    std::vector<Ref<BoxCollider>> entered;
    for (BoxCollider* other : FindObjectsOfType<BoxCollider>()) {
        if (&other->GetGameObject() == &GetGameObject() || !other->Enabled()) continue;
        const bool overlaps = std::any_of(own.begin(), own.end(), [&](const BoxCollider* box) {
            return box->Enabled() && box->Intersects(*other);
        });
        if (!overlaps) continue;
        const Ref<BoxCollider> ref = MakeRef(*other);
        inside.push_back(ref);
        // With A and B inside last step and B and C now, only C is entered; A is dropped silently.
        if (std::find(_inside.begin(), _inside.end(), ref) == _inside.end()) entered.push_back(ref);
    }
    _inside = std::move(inside);
    // Handlers run after the scan, so one that moves or destroys objects does not disturb it.
    for (const Ref<BoxCollider>& ref : entered) {
        for (TriggerHandler* handler : GetGameObject().GetComponents<TriggerHandler>()) {
            // Looked up again for each handler, because an earlier one may have destroyed the
            // collider; the remaining handlers then skip it.
            BoxCollider* other = ref.Get();
            if (!other) break;
            try {
                handler->OnTriggerEnter(*other);
            } catch (const std::exception& e) {
                Log::Error(std::string("OnTriggerEnter failed: ") + e.what());
            }
        }
    }
}

} // namespace engine
