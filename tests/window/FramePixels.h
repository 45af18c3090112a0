#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace testing_support {

struct Pixel {
    uint8_t R, G, B;
    bool operator==(const Pixel&) const = default;
};

// The colour at x, y in screen pixels from the bottom left, as the painter draws, of an RGBA
// frame read back top row first.
inline Pixel At(const std::vector<uint8_t>& rgba, int width, int height, int x, int y) {
    const size_t i = (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
}

} // namespace testing_support
