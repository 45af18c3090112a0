/*
 * Gives a renderer its place in the drawing order and a material that stays shared until
 * GetMaterial asks for one to edit.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderList.h"
#include "engine/render/SortingLayer.h"

namespace engine {

std::string Renderer::SortingLayerDefault() { return SortingLayer::DEFAULT; }

int Renderer::SortingLayerValue() const { return SortingLayer::ValueOf(SortingLayerName); }

Material& Renderer::GetMaterial() {
    if (!_ownMaterial) {
        // Copies the shared material, so others holding it keep their look.
        _material = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
        _ownMaterial = true;
    }
    return *_material;
}

const Material& Renderer::SharedMaterial() const {
    static const Material none;
    return _material ? *_material : none;
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
    _material = std::move(material);
    // Makes the next GetMaterial copy again, so edits through it don't reach the material passed
    // in.
    _ownMaterial = false;
}

void Renderer::Awake() {
    if (RenderList* list = RenderList::Current()) list->Register(*this);
}

} // namespace engine

namespace engine {
uint64_t Renderer::NextCreationIndex() {
    static uint64_t next = 0;
    return ++next;
}
} // namespace engine
