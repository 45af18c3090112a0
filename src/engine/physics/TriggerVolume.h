#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class BoxCollider;

// Implemented by components that want to hear what enters the trigger volume on their object.
class TriggerHandler {
public:
    virtual ~TriggerHandler() = default;
    virtual void OnTriggerEnter(BoxCollider& other) = 0;
};

// Makes the box colliders of its object a trigger volume: each fixed step it looks for the box
// colliders of other active objects that overlap it, and tells the object's TriggerHandlers about
// each that has entered since the last step. One that leaves and comes back enters again.
class TriggerVolume : public Component {
public:
    // Colliders inside after the last step (tests).
    size_t InsideCount() const { return _inside.size(); }

protected:
    void FixedUpdate() override;
    void OnDisable() override { _inside.clear(); }

private:
    std::vector<Ref<BoxCollider>> _inside;
};

} // namespace engine
