/*
 * Ties a picture to a rectangle of its pixels, a pivot and a scale, and turns that rectangle into
 * fractions of the picture.
 */
#include "engine/render/Sprite.h"

#include <utility>

namespace engine {

// A scale of zero or less becomes 100 pixels per unit.
Sprite::Sprite(std::shared_ptr<Picture> picture, glm::vec4 rect, glm::vec2 pivot, float pixelsPerUnit)
    : _picture(std::move(picture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f) {}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path, float pixelsPerUnit, glm::vec2 pivot) {
    return FromTexture(Picture::Load(path), pixelsPerUnit, pivot);
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Picture> picture, float pixelsPerUnit, glm::vec2 pivot) {
    if (!picture) return nullptr;
    // Covers the whole picture, and is read before the pointer is moved away below.
    const glm::vec4 rect(0.0f, 0.0f, static_cast<float>(picture->Width()), static_cast<float>(picture->Height()));
    return std::make_shared<Sprite>(std::move(picture), rect, pivot, pixelsPerUnit);
}

// A rect of (64, 32, 128, 64) in a 256 by 128 picture gives (0.25, 0.25, 0.5, 0.5).
glm::vec4 Sprite::UvRect() const {
    // Without a usable size the whole picture is meant, which also avoids dividing by zero.
    if (!_picture || _picture->Width() <= 0 || _picture->Height() <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(_picture->Width());
    const float h = static_cast<float>(_picture->Height());
    return {_rect.x / w, _rect.y / h, _rect.z / w, _rect.w / h};
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return _picture ? _picture->Name() : none;
}

} // namespace engine
