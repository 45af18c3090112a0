/*
 * Keeps a picture, an offset and a scale per property name. Setting any of them creates the slot
 * with defaults for the rest, while reading an unknown property returns the default and adds
 * nothing.
 */
#include "engine/render/Material.h"

namespace engine {

PicturePtr Material::GetTexture(std::string_view property) const {
    auto it = _slots.find(property);
    return it == _slots.end() ? nullptr : it->second.Picture;
}

void Material::SetTexture(std::string_view property, PicturePtr texture) {
    _slots[std::string(property)].Picture = std::move(texture);
}

glm::vec2 Material::GetTextureOffset(std::string_view property) const {
    auto it = _slots.find(property);
    return it == _slots.end() ? glm::vec2(0.0f) : it->second.Offset;
}

void Material::SetTextureOffset(std::string_view property, glm::vec2 offset) {
    // Searching by the view first means a string is built only for a new property, not each time a
    // scrolling offset moves.
    auto it = _slots.find(property);
    if (it == _slots.end()) it = _slots.emplace(std::string(property), Slot{}).first;
    it->second.Offset = offset;
}

glm::vec2 Material::GetTextureScale(std::string_view property) const {
    auto it = _slots.find(property);
    return it == _slots.end() ? glm::vec2(1.0f) : it->second.Scale;
}

void Material::SetTextureScale(std::string_view property, glm::vec2 scale) {
    auto it = _slots.find(property);
    if (it == _slots.end()) it = _slots.emplace(std::string(property), Slot{}).first;
    it->second.Scale = scale;
}

} // namespace engine
