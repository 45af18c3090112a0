#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Picture.h"

namespace engine {

// Part of a picture used as one image: its rectangle in the picture's pixels (origin at the lower
// left), its pivot as a fraction of that rectangle, and how many pixels make one world unit when
// it is drawn in the world.
class Sprite {
public:
    Sprite(std::shared_ptr<Picture> picture, glm::vec4 rect, glm::vec2 pivot = glm::vec2(0.5f),
           float pixelsPerUnit = 100.0f);

    // The whole picture of a file, pivot at its centre. None (logged) when the picture is missing.
    static std::shared_ptr<Sprite> Load(const std::string& path, float pixelsPerUnit = 100.0f,
                                        glm::vec2 pivot = glm::vec2(0.5f));
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Picture> picture, float pixelsPerUnit = 100.0f,
                                               glm::vec2 pivot = glm::vec2(0.5f));

    const std::shared_ptr<Picture>& GetTexture() const { return _picture; }
    // x, y, width, height in the picture's pixels.
    glm::vec4 PixelRect() const { return _rect; }
    // The rectangle as fractions of the picture (what a draw request's source is).
    glm::vec4 UvRect() const;
    glm::vec2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // Its size in world units.
    glm::vec2 WorldSize() const { return glm::vec2(_rect.z, _rect.w) / _pixelsPerUnit; }
    const std::string& Name() const;

private:
    std::shared_ptr<Picture> _picture;
    glm::vec4 _rect;
    glm::vec2 _pivot;
    float _pixelsPerUnit;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace engine
