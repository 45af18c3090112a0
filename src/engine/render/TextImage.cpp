/*
 * Lays out a text as lines and draws them with SDL_ttf into one RGBA surface. BreakLines cuts the
 * text into views, Width and LineStep give the measurements, and Over blends each line's glyphs
 * into the image, rim before fill. Update keeps the result together with the settings it came from
 * and does nothing while they stay equal; Measure follows the same layout steps but stops before
 * drawing. A change to the size formula therefore has to be made in both.
 */
#include "engine/render/TextImage.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

namespace {

// The first id is 1, so 0 is never handed out.
uint64_t NextId() {
    static uint64_t next = 0;
    return ++next;
}

int64_t& TotalRebuilds() {
    static int64_t total = 0;
    return total;
}

// SDL_ttf needs a zero-terminated string, which a view into a longer text is not, so the piece is
// copied into scratch; callers pass the same buffer again to reuse its memory. A failed
// measurement counts as width 0.
int Width(TTF_Font* face, std::string_view text, std::string& scratch) {
    if (text.empty()) return 0;
    scratch.assign(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(face, scratch.c_str(), &w, &h) != 0) return 0;
    return w;
}

// The byte length of the UTF-8 sequence that starts with this byte.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // A stray continuation byte or invalid lead counts as one byte, so the caller still moves
    // forward.
    return 1;
}

// Breaks a text into lines: at line feeds, and with a width above 0 before the word that would
// pass it (a word longer than the width is broken between letters).
void BreakLines(TTF_Font* face, std::string_view text, int wrapWidth, std::vector<std::string_view>& lines) {
    // The lines are views into the caller's text, which must stay alive and unchanged while they
    // are used.
    lines.clear();
    std::string scratch;
    size_t paragraphStart = 0;
    // The comparison includes the end, so a text ending in a line feed gets a last empty line:
    // "a\n" gives "a" and "".
    while (paragraphStart <= text.size()) {
        size_t paragraphEnd = text.find('\n', paragraphStart);
        if (paragraphEnd == std::string_view::npos) paragraphEnd = text.size();
        std::string_view paragraph = text.substr(paragraphStart, paragraphEnd - paragraphStart);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (wrapWidth <= 0 || Width(face, paragraph, scratch) <= wrapWidth) {
            lines.push_back(paragraph);
        } else {
            size_t start = 0;
            while (start < paragraph.size()) {
                std::string_view rest = paragraph.substr(start);
                if (Width(face, rest, scratch) <= wrapWidth) {
                    lines.push_back(rest);
                    break;
                }
                // The last space that still lets the line fit.
                size_t end = std::string_view::npos;
                for (size_t space = rest.find(' '); space != std::string_view::npos; space = rest.find(' ', space + 1)) {
                    // Breaking at index 0 would only put an empty line in front of the word.
                    if (space == 0) continue;
                    if (Width(face, rest.substr(0, space), scratch) > wrapWidth) break;
                    end = space;
                }
                size_t next = 0;
                if (end != std::string_view::npos) {
                    next = end;
                } else {
                    // No space fits: as many letters as fit, at least one.
                    size_t fit = SequenceLength(static_cast<unsigned char>(rest[0]));
                    while (fit < rest.size()) {
                        // A sequence cut off at the end may carry this past the size; substr
                        // clamps the length, and both loops then end.
                        const size_t more = fit + SequenceLength(static_cast<unsigned char>(rest[fit]));
                        if (Width(face, rest.substr(0, more), scratch) > wrapWidth) break;
                        fit = more;
                    }
                    end = fit;
                    next = fit;
                }
                std::string_view line = rest.substr(0, end);
                while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
                lines.push_back(line);
                // The spaces at the break belong to neither line: they are trimmed from the end of
                // this one and skipped before the next.
                start += next;
                while (start < paragraph.size() && paragraph[start] == ' ') ++start;
            }
        }
        paragraphStart = paragraphEnd + 1;
    }
}

// Baseline distance in whole pixels: a line skip of 40 at spacing 1.2 gives 48. The minimum of 1
// keeps lines moving downwards even for a zero or negative spacing.
int LineStep(TTF_Font* face, float lineSpacing) {
    return std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(face) * lineSpacing)));
}

// 0 is left, 1 centre, 2 right.
int HorizontalPlace(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return 1;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return 2;
    default: return 0;
    }
}

// 0 is top, 1 middle, 2 bottom.
int VerticalPlace(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight: return 1;
    case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 2;
    default: return 0;
    }
}

// Straight-alpha "over" of an ARGB8888 glyph surface onto our RGBA32 image.
void Over(SDL_Surface* target, SDL_Surface* glyphs, int x, int y) {
    SDL_Surface* source = glyphs;
    // The loop below reads each source pixel as one 32-bit value with alpha in the top byte, so
    // other formats are converted first.
    if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888)
        source = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!source) return;
    for (int row = 0; row < source->h; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= target->h) continue;
        const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source->pixels) + row * source->pitch);
        uint8_t* out = static_cast<uint8_t*>(target->pixels) + ty * target->pitch;
        for (int col = 0; col < source->w; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= target->w) continue;
            const uint32_t p = in[col];
            const float sa = ((p >> 24) & 0xFF) / 255.0f;
            // Skipping clear pixels also keeps oa above 0 for the divisions below.
            if (sa <= 0.0f) continue;
            uint8_t* d = out + tx * 4;
            const float da = d[3] / 255.0f;
            const float oa = sa + da * (1.0f - sa);
            const float sr = ((p >> 16) & 0xFF), sg = ((p >> 8) & 0xFF), sb = (p & 0xFF);
            // Colours are weighted by their alpha and divided by the resulting one. A source of
            // 200 at alpha 0.2 over an opaque 100 gives 200 * 0.2 + 100 * 0.8 = 120.
            d[0] = static_cast<uint8_t>(std::lround((sr * sa + d[0] * da * (1.0f - sa)) / oa));
            d[1] = static_cast<uint8_t>(std::lround((sg * sa + d[1] * da * (1.0f - sa)) / oa));
            d[2] = static_cast<uint8_t>(std::lround((sb * sa + d[2] * da * (1.0f - sa)) / oa));
            d[3] = static_cast<uint8_t>(std::lround(oa * 255.0f));
        }
    }
    // Only the converted copy is freed here; the glyph surface stays the caller's.
    if (source != glyphs) SDL_FreeSurface(source);
}

// The colour's own alpha is not carried over: glyphs are rendered opaque, and only their soft
// edges are translucent.
SDL_Color Bytes(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return SDL_Color{b(c.R), b(c.G), b(c.B), 255};
}

} // namespace

void TextImage::SurfaceFree::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

TextImage::TextImage() : _id(NextId()) {}
TextImage::~TextImage() = default;

// The limit applies to the letters alone, with the outline added afterwards; the settings' own Box
// and Wrapping are not consulted.
glm::ivec2 TextImage::Measure(const TextSettings& settings, int wrapWidth) {
    TTF_Font* face = Font::Face(settings.Style, settings.PixelSize);
    if (!face || settings.Text.empty()) return {0, 0};
    std::vector<std::string_view> lines;
    BreakLines(face, settings.Text, wrapWidth, lines);
    std::string scratch;
    int width = 0;
    for (std::string_view line : lines) width = std::max(width, Width(face, line, scratch));
    const int step = LineStep(face, settings.LineSpacing);
    // The last line takes the full font height instead of a step: three lines with step 48 and
    // font height 44 need 2 * 48 + 44 = 140 pixels.
    const int height = static_cast<int>(lines.size() - 1) * step + TTF_FontHeight(face);
    const int outline = std::max(0, settings.OutlineWidth);
    return {width + 2 * outline, height + 2 * outline};
}

bool TextImage::Update(const TextSettings& settings) {
    // Without _built, a first call with default settings would equal the initial _settings and be
    // skipped.
    if (_built && settings == _settings) return false;
    _settings = settings;
    _built = true;
    // The old result is cleared and the version raised before any early return, so an empty text
    // or missing font also counts as a rebuild, and is not tried again until the settings change.
    _surface.reset();
    _size = {0, 0};
    _offset = {0.0f, 0.0f};
    ++_version;
    ++_rebuilds;
    ++TotalRebuilds();

    TTF_Font* face = Font::Face(settings.Style, settings.PixelSize);
    if (!face || settings.Text.empty()) return true;
    const int outline = std::max(0, settings.OutlineWidth);
    TTF_Font* outlineFace = outline > 0 ? Font::Face(settings.Style, settings.PixelSize, outline) : nullptr;

    std::vector<std::string_view> lines;
    // The outline takes its share of the box on both sides: a box 200 wide with outline 2 wraps at
    // 196. A result of 0 turns wrapping off.
    const int wrapWidth = settings.Wrapping == TextWrap::Wrap ? std::max(0, settings.Box.x - 2 * outline) : 0;
    BreakLines(face, settings.Text, wrapWidth, lines);
    std::string scratch;
    std::vector<int> widths;
    int width = 0;
    for (std::string_view line : lines) {
        widths.push_back(Width(face, line, scratch));
        width = std::max(width, widths.back());
    }
    const int step = LineStep(face, settings.LineSpacing);
    const int height = static_cast<int>(lines.size() - 1) * step + TTF_FontHeight(face);
    _size = {width + 2 * outline, height + 2 * outline};
    // Lines without any width, such as a lone line feed with no outline, leave no image to create.
    if (_size.x <= 0 || _size.y <= 0) return true;

    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, _size.x, _size.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (!image) return true;
    SDL_FillRect(image, nullptr, 0);
    const int horizontal = HorizontalPlace(settings.Alignment);
    const SDL_Color fill = Bytes(settings.TextColor);
    const SDL_Color rim = Bytes(settings.OutlineColor);
    for (size_t i = 0; i < lines.size(); ++i) {
        // A blank line draws nothing but still takes up its step, since y comes from the index.
        if (lines[i].empty()) continue;
        scratch.assign(lines[i]);
        // Each line is aligned within the widest one: at width 100, a centred line of 60 starts 20
        // pixels in, after the outline margin.
        const int x = outline + (horizontal == 0 ? 0 : horizontal == 1 ? (width - widths[i]) / 2 : width - widths[i]);
        const int y = outline + static_cast<int>(i) * step;
        if (outlineFace) {
            if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(outlineFace, scratch.c_str(), rim)) {
                // Outlined glyphs come out larger by the outline on each side, so they start that
                // much earlier to sit centred behind the fill.
                Over(image, glyphs, x - outline, y - outline);
                SDL_FreeSurface(glyphs);
            }
        }
        if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, scratch.c_str(), fill)) {
            Over(image, glyphs, x, y);
            SDL_FreeSurface(glyphs);
        }
    }
    _surface.reset(image);

    const int vertical = VerticalPlace(settings.Alignment);
    const float boxW = static_cast<float>(settings.Box.x), boxH = static_cast<float>(settings.Box.y);
    // Negative when the image is larger than the box; a centred text then sticks out equally on
    // both sides, give or take rounding.
    const float freeX = boxW - _size.x, freeY = boxH - _size.y;
    _offset.x = std::round(horizontal == 0 ? 0.0f : horizontal == 1 ? freeX * 0.5f : freeX);
    // The offset counts upwards from the box's bottom, so upper alignment takes all the free
    // height and lower takes none. An image 40 high in a box of 100 gets 60 at the top, 30 in the
    // middle and 0 at the bottom.
    _offset.y = std::round(vertical == 2 ? 0.0f : vertical == 1 ? freeY * 0.5f : freeY);
    return true;
}

int64_t TextImage::TotalRebuildCount() { return TotalRebuilds(); }

} // namespace engine
