#pragma once

#include <string>
#include <string_view>

namespace engine {

// Reads and rewrites the root element of an SVG text: the picture's own size, and the text asking
// for a given pixel size. The rest of the text is never parsed; the rasteriser reads it.
class SvgRoot {
public:
    SvgRoot() = delete;

    // The picture's own size from the root element: width and height in pixels, else the view
    // box. False when the text has no root element or no usable size (a side of more than a
    // million pixels counts as none).
    static bool ReadSize(std::string_view svg, int& width, int& height);

    // The SVG with its root element asking for exactly this pixel size, the drawing stretched to
    // it (SDL_image would otherwise keep the picture's own proportions inside the size). The
    // picture's own size becomes the view box when the root element has none. Everything outside
    // the root element's tag stays as it is; text without a root element comes back unchanged.
    static std::string Resized(const std::string& svg, int naturalWidth, int naturalHeight, int width, int height);
};

} // namespace engine
