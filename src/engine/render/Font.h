#pragma once

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontStyle { Regular, Bold };

// The game's typeface, NanumSquareRound, in its two weights, found through fontconfig; opened
// faces are kept per weight, pixel size and outline width for the whole run.
class Font {
public:
    Font() = delete;

    static constexpr const char* FAMILY = "NanumSquareRound";

    // The font file of a weight; empty (logged once) when fontconfig finds no such face.
    static std::string FilePath(FontStyle style);
    // An open face at a pixel size with an outline width in pixels (0 for none); null when the
    // font cannot be opened. The face belongs to the cache.
    static TTF_Font* Face(FontStyle style, int pixelSize, int outline = 0);
    // Closes every face (the engine's end, tests).
    static void CloseAll();
};

} // namespace engine
