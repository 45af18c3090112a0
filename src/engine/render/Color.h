/*
 * A colour as four floats, opaque white by default; bytes 0..255 map to 0..1.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    float R = 1.0f, G = 1.0f, B = 1.0f, A = 1.0f;

    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    bool operator==(const Color&) const = default;
};

} // namespace engine
