#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Font.h"

struct SDL_Surface;

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

enum class TextWrap { Wrap, Overflow };

// Everything that decides how a text looks; two texts with equal settings look the same.
struct TextSettings {
    std::string Text;
    FontStyle Style = FontStyle::Regular;
    int PixelSize = 32;
    Color TextColor;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    TextWrap Wrapping = TextWrap::Wrap;
    // The box the text is laid out in, in pixels; wrapping breaks lines at its width.
    glm::ivec2 Box{0};
    float LineSpacing = 1.0f;
    // An outline around each glyph: width in pixels (0 for none) and colour.
    int OutlineWidth = 0;
    Color OutlineColor{0.0f, 0.0f, 0.0f, 1.0f};

    bool operator==(const TextSettings&) const = default;
};

// A text laid out and rasterised once with SDL_ttf: one image holding all its lines, aligned in
// its box. It is made again only when its settings change (Update returns whether it was).
class TextImage {
public:
    TextImage();
    ~TextImage();
    TextImage(const TextImage&) = delete;
    TextImage& operator=(const TextImage&) = delete;

    // Lays out and rasterises when the settings differ from the last ones; true when it did.
    bool Update(const TextSettings& settings);
    const TextSettings& Settings() const { return _settings; }
    // Whether it is made with these settings (an Update with them would change nothing).
    bool Matches(const TextSettings& settings) const { return _built && settings == _settings; }

    // The rasterised lines (null for an empty text or a missing font); its size in pixels.
    SDL_Surface* Surface() const { return _surface.get(); }
    glm::ivec2 Size() const { return _size; }
    // Where the image sits in the box: its lower left corner's offset from the box's lower left.
    glm::vec2 OffsetInBox() const { return _offset; }
    // Changes each time the image is made again; painters re-upload on a change.
    uint64_t Version() const { return _version; }
    uint64_t Id() const { return _id; }
    int RebuildCount() const { return _rebuilds; }

    // The size the text needs: unwrapped width, and the height at the given wrapping width
    // (0: unwrapped). Measured, not rasterised.
    static glm::ivec2 Measure(const TextSettings& settings, int wrapWidth);
    // How often any text was rasterised, for tests and benchmarks.
    static int64_t TotalRebuildCount();

private:
    struct SurfaceFree {
        void operator()(SDL_Surface* surface) const;
    };
    TextSettings _settings;
    bool _built = false;
    std::unique_ptr<SDL_Surface, SurfaceFree> _surface;
    glm::ivec2 _size{0};
    glm::vec2 _offset{0.0f};
    uint64_t _version = 0;
    uint64_t _id = 0;
    int _rebuilds = 0;
};

} // namespace engine
