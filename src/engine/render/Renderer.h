#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/render/Material.h"

namespace engine {

class RenderList;
class Camera;

// Base of what draws in the world: a sorting layer and an order in it decide what lies on top
// (a later layer above, then a higher order above, then the later one in creation order), and a
// material carries the picture's texture offset. Drawn through the game camera (Camera::Main).
//
// It has no per-frame callbacks of its own; the render list asks every enabled renderer on an
// active object for its draw requests once a frame, after LateUpdate.
class Renderer : public Component {
public:
    std::string SortingLayerName = SortingLayerDefault();
    int SortingOrder = 0;

    int SortingLayerValue() const;

    // The renderer's own copy of its material, made on the first call (later calls give the same
    // copy); changes to it affect this renderer only.
    Material& GetMaterial();
    // The material in use, shared or own.
    const Material& SharedMaterial() const;
    void SetSharedMaterial(MaterialPtr material);

    // Whether it is drawn at all (Enabled and the object active also count).
    bool Visible = true;

    // Adds this frame's requests; the camera maps world units to screen pixels.
    virtual void Collect(RenderList& list, const Camera& camera) = 0;

    // Place among renderers made earlier and later (the last tie-break of the drawing order).
    uint64_t CreationIndex() const { return _creationIndex; }

protected:
    // Makes itself known to the render list; a subclass that overrides it calls it.
    void Awake() override;

private:
    static uint64_t NextCreationIndex();
    uint64_t _creationIndex = NextCreationIndex();
    static std::string SortingLayerDefault();
    MaterialPtr _material;
    bool _ownMaterial = false;
};

} // namespace engine
