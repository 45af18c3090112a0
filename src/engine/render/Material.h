#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Picture.h"

namespace engine {

// How a renderer draws its picture: textures by property name with their offsets and scales, and
// a colour. The main texture is the property "_MainTex". A renderer shares its material until it
// is asked for its own copy (Renderer::GetMaterial), which it then keeps.
class Material {
public:
    static constexpr const char* MAIN_TEXTURE = "_MainTex";

    Color MaterialColor;

    PicturePtr GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, PicturePtr texture);
    // Offset of a texture property in texture units (1 = the picture's whole width or height):
    // the picture is drawn shifted by it and repeats, so a growing offset scrolls it.
    glm::vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, glm::vec2 offset);
    glm::vec2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, glm::vec2 scale);

    glm::vec2 MainTextureOffset() const { return GetTextureOffset(MAIN_TEXTURE); }
    void SetMainTextureOffset(glm::vec2 offset) { SetTextureOffset(MAIN_TEXTURE, offset); }

private:
    struct Slot {
        PicturePtr Picture;
        glm::vec2 Offset{0.0f};
        glm::vec2 Scale{1.0f};
    };
    std::map<std::string, Slot, std::less<>> _slots;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace engine
