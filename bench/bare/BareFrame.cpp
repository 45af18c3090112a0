/*
 * Turns a frame script into a flat list of items once, then replays that list with plain SDL
 * calls. Load parses the JSON, converts rectangles to SDL's coordinates and gives each item its
 * texture; Draw walks the result in order and makes no textures. The items only borrow their
 * textures, which the object's caches own and its destructor frees. The object must therefore go
 * before its renderer does, and Load must come before Draw.
 */
#include "bare/BareFrame.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <SDL_image.h>
#include <nlohmann/json.hpp>

namespace bare {

namespace {

Uint8 Byte(double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

// Takes red, green, blue, alpha in that order. A missing or non-numeric component throws, which
// Load catches and reports.
SDL_Color ColorOf(const nlohmann::json& c) {
    return SDL_Color{Byte(c.at(0).get<double>()), Byte(c.at(1).get<double>()), Byte(c.at(2).get<double>()),
                     Byte(c.at(3).get<double>())};
}

// Splits [from, to] at whole numbers: each piece lies within one repeat of the picture.
template <typename Visit>
void Pieces(float from, float to, Visit visit) {
    // An empty or reversed range visits nothing, which also spares DrawTextured a division by a
    // zero width. From 0.5 to 2.25 the pieces are 0.5 to 1, 1 to 2 and 2 to 2.25, with repeats 0,
    // 1 and 2.
    if (to <= from) return;
    float a = from;
    while (a < to - 1e-6f) {
        // The small tolerance makes a start just below a whole number count as that number, so
        // rounding errors do not produce a sliver of a piece.
        const float repeat = std::floor(a + 1e-6f);
        const float b = std::min(to, repeat + 1.0f);
        visit(a, b, repeat);
        a = b;
    }
}

} // namespace

BareFrame::BareFrame(SDL_Renderer* renderer) : _renderer(renderer) {
    // SDL reads this hint when a texture is created, so it has to be set before Load makes them;
    // "1" asks for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
}

BareFrame::~BareFrame() {
    // Failed loads are kept in the caches as null, hence the checks. Textures are freed from the
    // caches and not through the items, since several items can share one picture.
    for (auto& [key, texture] : _pictures)
        if (texture) SDL_DestroyTexture(texture);
    for (SDL_Texture* texture : _texts)
        if (texture) SDL_DestroyTexture(texture);
    for (auto& [key, font] : _fonts)
        if (font) TTF_CloseFont(font);
    if (_glow) SDL_DestroyTexture(_glow);
}

SDL_Texture* BareFrame::Picture(const std::string& file, int width, int height) {
    // The size is part of the key because an SVG is rasterised for it: one file drawn at two sizes
    // needs two textures. Other formats load at their own size.
    const auto key = std::make_tuple(file, width, height);
    if (auto it = _pictures.find(key); it != _pictures.end()) return it->second;
    SDL_Surface* surface = nullptr;
    // The length test keeps the subtraction from wrapping below zero on short names.
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0) {
        SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
        surface = source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr;
        // The SVG loader leaves the stream open, so it is closed here.
        if (source) SDL_RWclose(source);
    } else {
        surface = IMG_Load(file.c_str());
    }
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(_renderer, surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // A failure is stored too, so a picture that cannot be loaded is tried only once.
    _pictures.emplace(key, texture);
    return texture;
}

SDL_Texture* BareFrame::Text(const std::string& text, const std::string& font, int size, SDL_Color color, int wrap,
                             int outline, SDL_Color outlineColor) {
    // An outline is a setting of the opened font, so outlined and plain letters use separate
    // handles, cached under separate keys.
    auto face = [&](int withOutline) -> TTF_Font* {
        const auto key = std::make_tuple(font, size, withOutline);
        if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
        TTF_Font* opened = TTF_OpenFont(font.c_str(), size);
        if (opened) {
            TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
            if (withOutline > 0) TTF_SetFontOutline(opened, withOutline);
        }
        return _fonts[key] = opened;
    };
    TTF_Font* main = face(0);
    if (!main || text.empty()) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(main, text.c_str(), color, static_cast<Uint32>(wrap));
    if (surface && outline > 0) {
        // The outline first, the letters on top of it.
        if (TTF_Font* outer = face(outline)) {
            // The outlined copy gets room for its border on both sides: a wrap of 300 with an
            // outline of 2 becomes 304.
            SDL_Surface* back =
                TTF_RenderUTF8_Blended_Wrapped(outer, text.c_str(), outlineColor, static_cast<Uint32>(wrap + 2 * outline));
            if (back) {
                // The letters go in by one outline width from the left and top, which centres them
                // in their border. The combined surface replaces the plain one; if it could not be
                // made, the plain letters are used.
                SDL_Rect at{outline, outline, surface->w, surface->h};
                SDL_BlitSurface(surface, nullptr, back, &at);
                SDL_FreeSurface(surface);
                surface = back;
            }
        }
    }
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(_renderer, surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    _texts.push_back(texture);
    return texture;
}

SDL_Texture* BareFrame::Glow() {
    if (_glow) return _glow;
    constexpr int size = 128;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    for (int y = 0; y < size; ++y) {
        // Rows are stepped by the surface's pitch, which may be larger than four bytes times the
        // width.
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < size; ++x) {
            // Pixel centres are mapped to -1 to 1 around the middle. The distance is capped at 1,
            // so the corners are fully transparent.
            const float dx = (x + 0.5f) / size * 2.0f - 1.0f, dy = (y + 0.5f) / size * 2.0f - 1.0f;
            const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            Uint8* p = row + x * 4;
            p[0] = p[1] = p[2] = 255;
            // The alpha falls off with the square: halfway out, 0.5 times 0.5 is 0.25, which gives
            // 64.
            p[3] = Byte((1.0f - r) * (1.0f - r));
        }
    }
    _glow = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    if (_glow) SDL_SetTextureBlendMode(_glow, SDL_BLENDMODE_ADD);
    return _glow;
}

bool BareFrame::Load(const std::string& scriptPath) {
    std::ifstream in(scriptPath);
    if (!in) {
        Error = "cannot read " + scriptPath;
        return false;
    }
    nlohmann::json script;
    try {
        script = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        _width = script.at("width").get<int>();
        _height = script.at("height").get<int>();
        if (script.contains("clear")) _clear = ColorOf(script["clear"]);
        for (const auto& entry : script.at("items")) {
            Item item;
            const auto& d = entry.at("dest");
            // The flip below needs the script's height, read before the items: at height 1280, a y
            // of 100 and an h of 50 give a top edge of 1130.
            const float x = d[0].get<float>(), y = d[1].get<float>(), w = d[2].get<float>(), h = d[3].get<float>();
            // Script rectangles have their origin at the bottom left; SDL's at the top left.
            item.Dest = SDL_FRect{x, static_cast<float>(_height) - y - h, w, h};
            item.Rotation = entry.at("rot").get<float>();
            item.PivotX = entry.at("pivot")[0].get<float>();
            item.PivotY = entry.at("pivot")[1].get<float>();
            item.FlipX = entry.at("flip")[0].get<bool>();
            item.FlipY = entry.at("flip")[1].get<bool>();
            // Left, bottom, width and height as fractions of the picture; a range past 1 repeats
            // it.
            for (int i = 0; i < 4; ++i) item.Src[i] = entry.at("src")[i].get<float>();
            item.Tint = ColorOf(entry.at("tint"));
            if (entry.contains("clip")) {
                const auto& c = entry["clip"];
                // Rounding outwards makes the whole-pixel clip cover the fractional one: x 10.4
                // with width 20.2 spans 10 to 31.
                const int x0 = static_cast<int>(std::floor(c[0].get<float>()));
                const int x1 = static_cast<int>(std::ceil(c[0].get<float>() + c[2].get<float>()));
                const int y0 = static_cast<int>(std::floor(c[1].get<float>()));
                const int y1 = static_cast<int>(std::ceil(c[1].get<float>() + c[3].get<float>()));
                item.Clipped = true;
                item.Clip = SDL_Rect{x0, _height - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
            }
            const std::string kind = entry.at("kind").get<std::string>();
            if (kind == "fill") {
                item.Type = Kind::Fill;
            } else if (kind == "glow") {
                item.Type = Kind::Glow;
                item.Texture = Glow();
            } else if (kind == "picture") {
                item.Type = Kind::Picture;
                item.Texture = Picture(entry.at("file").get<std::string>(), entry.at("raster")[0].get<int>(),
                                       entry.at("raster")[1].get<int>());
            } else if (kind == "text") {
                item.Type = Kind::Text;
                // The texture holds this text alone, so the whole of it is drawn whatever source
                // the script gave.
                item.Src[0] = item.Src[1] = 0.0f;
                item.Src[2] = item.Src[3] = 1.0f;
                item.Texture = Text(entry.at("text").get<std::string>(), entry.at("font").get<std::string>(),
                                    entry.at("size").get<int>(), ColorOf(entry.at("color")), entry.at("wrap").get<int>(),
                                    entry.at("outline").get<int>(), ColorOf(entry.at("outlineColor")));
            }
            // An item without a texture, such as an empty text or an unreadable picture, is
            // dropped without failing the load. DrawTextured thus never gets a null texture, and
            // ItemCount can be lower than the script's count.
            if (item.Type != Kind::Fill && !item.Texture) continue;
            _items.push_back(item);
        }
    } catch (const std::exception& e) {
        Error = std::string("bad frame script: ") + e.what();
        return false;
    }
    return true;
}

void BareFrame::DrawTextured(const Item& item) {
    int tw = 0, th = 0;
    SDL_QueryTexture(item.Texture, nullptr, nullptr, &tw, &th);
    // Tint and alpha stay on the texture, which other items may share, so they are set again for
    // every draw.
    SDL_SetTextureColorMod(item.Texture, item.Tint.r, item.Tint.g, item.Tint.b);
    SDL_SetTextureAlphaMod(item.Texture, item.Tint.a);
    // The script turns counterclockwise in radians, SDL clockwise in degrees: 0.5 becomes about
    // -28.6.
    const float angle = -item.Rotation * 57.29578f;
    const SDL_FRect& dest = item.Dest;
    // The pivot in SDL's coordinates: a fraction of the rectangle from its lower left corner.
    const float pivotX = dest.x + item.PivotX * dest.w, pivotY = dest.y + (1.0f - item.PivotY) * dest.h;
    const float u0 = item.Src[0], u1 = item.Src[0] + item.Src[2], v0 = item.Src[1], v1 = item.Src[1] + item.Src[3];
    const int flip = (item.FlipX ? SDL_FLIP_HORIZONTAL : 0) | (item.FlipY ? SDL_FLIP_VERTICAL : 0);
    // Each repeat of the picture is a copy of its own: a source 2 wide and 1 high is drawn as two
    // pieces, each over half of the rectangle.
    Pieces(u0, u1, [&](float ua, float ub, float ku) {
        Pieces(v0, v1, [&](float va, float vb, float kv) {
            float dx0 = (ua - u0) / (u1 - u0), dx1 = (ub - u0) / (u1 - u0);
            float dy0 = (va - v0) / (v1 - v0), dy1 = (vb - v0) / (v1 - v0);
            // SDL mirrors only within a piece, so the places of the pieces are mirrored here: one
            // covering 0 to 0.25 moves to 0.75 to 1.
            if (item.FlipX) std::tie(dx0, dx1) = std::make_pair(1.0f - dx1, 1.0f - dx0);
            if (item.FlipY) std::tie(dy0, dy1) = std::make_pair(1.0f - dy1, 1.0f - dy0);
            // Subtracting the repeat brings the piece back into the texture, and v counts from the
            // bottom: in a texture 64 high, v 0.25 to 0.5 starts at row 32 and is 16 high. Thin
            // pieces keep at least one pixel.
            const SDL_Rect source{static_cast<int>(std::lround((ua - ku) * tw)),
                                  static_cast<int>(std::lround((1.0f - (vb - kv)) * th)),
                                  std::max(1, static_cast<int>(std::lround((ub - ua) * tw))),
                                  std::max(1, static_cast<int>(std::lround((vb - va) * th)))};
            const SDL_FRect target{dest.x + dx0 * dest.w, dest.y + (1.0f - dy1) * dest.h, (dx1 - dx0) * dest.w,
                                   (dy1 - dy0) * dest.h};
            // SDL wants the centre relative to each target's corner. Working it out from the one
            // shared pivot makes all pieces turn together as one picture.
            const SDL_FPoint centre{pivotX - target.x, pivotY - target.y};
            SDL_RenderCopyExF(_renderer, item.Texture, &source, &target, angle, &centre,
                              static_cast<SDL_RendererFlip>(flip));
        });
    });
}

void BareFrame::Draw() {
    // The previous Draw may have ended on a clipped item, and the loop below assumes no clip is
    // set at its start.
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, _clear.r, _clear.g, _clear.b, _clear.a);
    SDL_RenderClear(_renderer);
    bool clipped = false;
    for (const Item& item : _items) {
        // The clip is lifted only when an unclipped item follows a clipped one, which saves calls
        // in long unclipped runs.
        if (item.Clipped) SDL_RenderSetClipRect(_renderer, &item.Clip);
        else if (clipped) SDL_RenderSetClipRect(_renderer, nullptr);
        clipped = item.Clipped;
        if (item.Type == Kind::Fill) {
            // The clear above turned blending off, so it is switched on for translucent fills.
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(_renderer, item.Tint.r, item.Tint.g, item.Tint.b, item.Tint.a);
            SDL_RenderFillRectF(_renderer, &item.Dest);
        } else {
            DrawTextured(item);
        }
    }
}

} // namespace bare
