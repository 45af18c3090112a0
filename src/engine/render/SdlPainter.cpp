#include "engine/render/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/log/Log.h"
#include "engine/render/TextImage.h"
#include "engine/render/Picture.h"

namespace engine {

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Textures not drawn for this many frames are let go (a resize leaves the old sizes behind).
constexpr uint64_t UNUSED_FRAMES = 120;
constexpr int GLOW_SIZE = 128;
// Text images are keyed apart from pictures by this flag in their size.
constexpr int TEXT_KEY = -1;

// Splits [from, to] at whole numbers: each piece lies within one repeat of the picture.
template <typename Visit>
void Pieces(float from, float to, Visit visit) {
    if (to <= from) return;
    float a = from;
    while (a < to - 1e-6f) {
        const float repeat = std::floor(a + 1e-6f);
        const float b = std::min(to, repeat + 1.0f);
        visit(a, b, repeat);
        a = b;
    }
}

} // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : _renderer(renderer) {
    // Bitmaps drawn at another size than their own are filtered, not blocky.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
}

SdlPainter::~SdlPainter() {
    for (auto& [key, cached] : _cache)
        if (cached.Native) SDL_DestroyTexture(cached.Native);
    if (_glow) SDL_DestroyTexture(_glow);
}

int SdlPainter::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlPainter::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

void SdlPainter::Clear(Color color) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clipped = false;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, Byte(color.R), Byte(color.G), Byte(color.B), Byte(color.A));
    SDL_RenderClear(_renderer);
}

void SdlPainter::FillRect(const ScreenRect& rect, Color color) {
    if (_clipped) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        _clipped = false;
    }
    SDL_SetRenderDrawBlendMode(_renderer, color.A < 1.0f ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, Byte(color.R), Byte(color.G), Byte(color.B), Byte(color.A));
    // Our rectangles have their origin at the bottom left; SDL's at the top left.
    const SDL_FRect r{rect.X, Height() - rect.Y - rect.Height, rect.Width, rect.Height};
    SDL_RenderFillRectF(_renderer, &r);
}

void SdlPainter::ApplyClip(const DrawRequest& request) {
    if (!request.Clip) {
        if (_clipped) SDL_RenderSetClipRect(_renderer, nullptr);
        _clipped = false;
        return;
    }
    const ScreenRect& c = *request.Clip;
    const int x0 = static_cast<int>(std::floor(c.XMin())), x1 = static_cast<int>(std::ceil(c.XMax()));
    const int y0 = static_cast<int>(std::floor(c.YMin())), y1 = static_cast<int>(std::ceil(c.YMax()));
    const SDL_Rect r{x0, Height() - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(_renderer, &r);
    _clipped = true;
}

bool SdlPainter::Resizing(const Motion& motion, const CacheKey& key) const {
    const bool missedAnotherSizeLastFrame = motion.HasMiss && motion.MissFrame + 1 == _frame && !(motion.Missed == key);
    const bool stoodInLastFrame = motion.HasStandIn && motion.StandInFrame + 1 >= _frame;
    return missedAnotherSizeLastFrame || stoodInLastFrame;
}

SDL_Texture* SdlPainter::Upload(const Picture& picture, const CacheKey& key) {
    SDL_Surface* pixels = picture.Raster(key.Width, key.Height);
    SDL_Texture* native = pixels ? SDL_CreateTextureFromSurface(_renderer, pixels) : nullptr;
    if (native) {
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
        ++_uploads;
    }
    _cache.emplace(key, Cached{native, 0, _frame});
    return native;
}

SDL_Texture* SdlPainter::PictureTexture(const Picture& picture, int width, int height) {
    if (picture.Format() == PictureFormat::Png) width = height = 0;
    const CacheKey key{picture.Id(), width, height};
    Motion& motion = _motion[picture.Id()];
    if (auto it = _cache.find(key); it != _cache.end()) {
        it->second.LastFrame = _frame;
        motion.Drawn = key;
        return it->second.Native;
    }
    // A size not made yet. Right after another new size (a window popping in, a picture
    // growing), making each step on the spot would stall every frame of the change: the last
    // texture is drawn scaled instead while a worker makes the new size, one size at a time, and
    // the size the picture comes to rest at is made exactly and drawn once it is ready. A size a
    // worker has made ahead (a picture warmed up, a window held back until it was ready) stands
    // in the same way for one still on its way.
    const bool resizing = Resizing(motion, key);
    motion.Missed = key;
    motion.MissFrame = _frame;
    motion.HasMiss = true;
    if (!picture.IsReady(width, height)) {
        int madeWidth = 0, madeHeight = 0;
        const bool madeAhead = picture.FinishedSize(madeWidth, madeHeight);
        if (madeAhead) {
            const CacheKey made{picture.Id(), madeWidth, madeHeight};
            if (!_cache.count(made) && Upload(picture, made)) motion.Drawn = made;
        }
        if (madeAhead || resizing) {
            if (!picture.IsPreparing()) picture.Prepare(width, height);
            if (auto standIn = _cache.find(motion.Drawn); standIn != _cache.end() && standIn->second.Native) {
                standIn->second.LastFrame = _frame;
                motion.StandInFrame = _frame;
                motion.HasStandIn = true;
                return standIn->second.Native;
            }
        }
    }
    motion.Drawn = key;
    return Upload(picture, key);
}

SDL_Texture* SdlPainter::TextTexture(const TextImage& text) {
    const CacheKey key{text.Id(), TEXT_KEY, TEXT_KEY};
    Cached& cached = _cache[key];
    cached.LastFrame = _frame;
    if (cached.Native && cached.Version == text.Version()) return cached.Native;
    if (cached.Native) SDL_DestroyTexture(cached.Native);
    cached.Native = text.Surface() ? SDL_CreateTextureFromSurface(_renderer, text.Surface()) : nullptr;
    cached.Version = text.Version();
    if (cached.Native) {
        SDL_SetTextureBlendMode(cached.Native, SDL_BLENDMODE_BLEND);
        ++_uploads;
    }
    return cached.Native;
}

SDL_Texture* SdlPainter::GlowTexture() {
    if (_glow) return _glow;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, GLOW_SIZE, GLOW_SIZE, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    for (int y = 0; y < GLOW_SIZE; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < GLOW_SIZE; ++x) {
            const float dx = (x + 0.5f) / GLOW_SIZE * 2.0f - 1.0f, dy = (y + 0.5f) / GLOW_SIZE * 2.0f - 1.0f;
            const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            // Soft all the way: bright core, long fall-off, nothing at the rim.
            const float falloff = (1.0f - r) * (1.0f - r);
            uint8_t* p = row + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = Byte(falloff);
        }
    }
    _glow = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    if (_glow) SDL_SetTextureBlendMode(_glow, SDL_BLENDMODE_ADD);
    return _glow;
}

namespace {
// Nothing of the draw lands on the screen: its rectangle, turned about its pivot (taken as the
// circle the turning can reach), lies wholly outside. Such a draw makes no pixels, and skipping
// it spares rasterising a picture no one sees yet (the scenery above the view).
bool OffScreen(const DrawRequest& request, int screenWidth, int screenHeight) {
    const ScreenRect& dest = request.Destination;
    float x0 = dest.X, x1 = dest.X + dest.Width, y0 = dest.Y, y1 = dest.Y + dest.Height;
    if (request.Rotation != 0.0f) {
        const float px = dest.X + request.Pivot.x * dest.Width, py = dest.Y + request.Pivot.y * dest.Height;
        const float dx = std::max(std::abs(x0 - px), std::abs(x1 - px));
        const float dy = std::max(std::abs(y0 - py), std::abs(y1 - py));
        const float reach = std::sqrt(dx * dx + dy * dy);
        x0 = px - reach, x1 = px + reach, y0 = py - reach, y1 = py + reach;
    }
    return x1 <= 0.0f || y1 <= 0.0f || x0 >= static_cast<float>(screenWidth) || y0 >= static_cast<float>(screenHeight);
}

// The pixel size a picture draw rasterises the whole picture at: the destination over the part
// of the picture it shows. False when the draw shows no picture.
bool PicturePixelSize(const DrawRequest& request, int& width, int& height) {
    if (!request.Picture) return false;
    const float sw = std::abs(request.Source.Width), sh = std::abs(request.Source.Height);
    if (sw <= 0.0f || sh <= 0.0f) return false;
    width = static_cast<int>(std::lround(request.Destination.Width / sw));
    height = static_cast<int>(std::lround(request.Destination.Height / sh));
    return true;
}

bool Drawn(const DrawRequest& request, int screenWidth, int screenHeight) {
    return request.Destination.Width > 0.0f && request.Destination.Height > 0.0f && request.Tint.A > 0.0f &&
           !OffScreen(request, screenWidth, screenHeight);
}
} // namespace

std::optional<SdlPainter::CacheKey> SdlPainter::UnmadeSize(const DrawRequest& request) const {
    int width = 0, height = 0;
    if (request.Kind != DrawKind::Picture || !Drawn(request, Width(), Height()) ||
        !PicturePixelSize(request, width, height) || request.Picture->Format() == PictureFormat::Png)
        return std::nullopt;
    const CacheKey key{request.Picture->Id(), width, height};
    if (_cache.count(key)) return std::nullopt;
    return key;
}

void SdlPainter::PrepareFrame(const std::vector<DrawRequest>& requests) {
    for (const DrawRequest& request : requests) {
        const std::optional<CacheKey> key = UnmadeSize(request);
        if (!key) continue;
        // A picture changing size keeps one size at a time on the workers (see PictureTexture).
        if (auto motion = _motion.find(key->Id);
            motion != _motion.end() && Resizing(motion->second, *key) && request.Picture->IsPreparing())
            continue;
        request.Picture->Prepare(key->Width, key->Height);
    }
}

bool SdlPainter::IsReady(const DrawRequest& request) const {
    const std::optional<CacheKey> key = UnmadeSize(request);
    int madeWidth = 0, madeHeight = 0;
    return !key || request.Picture->IsReady(key->Width, key->Height) ||
           request.Picture->FinishedSize(madeWidth, madeHeight);
}

void SdlPainter::Draw(const DrawRequest& request) {
    const ScreenRect& dest = request.Destination;
    const int screenWidth = Width(), screenHeight = Height();
    if (!Drawn(request, screenWidth, screenHeight)) return;
    ApplyClip(request);

    SDL_Texture* texture = nullptr;
    switch (request.Kind) {
    case DrawKind::Fill:
        if (request.Rotation == 0.0f) {
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(_renderer, Byte(request.Tint.R), Byte(request.Tint.G), Byte(request.Tint.B),
                                   Byte(request.Tint.A));
            const SDL_FRect r{dest.X, screenHeight - dest.Y - dest.Height, dest.Width, dest.Height};
            SDL_RenderFillRectF(_renderer, &r);
            return;
        }
        if (!_white) _white = Picture::White();
        texture = PictureTexture(*_white, 0, 0);
        break;
    case DrawKind::Picture: {
        int width = 0, height = 0;
        if (!PicturePixelSize(request, width, height)) return;
        texture = PictureTexture(*request.Picture, width, height);
        break;
    }
    case DrawKind::Text:
        if (!request.TextPicture) return;
        texture = TextTexture(*request.TextPicture);
        break;
    case DrawKind::Glow: texture = GlowTexture(); break;
    }
    if (!texture) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_SetTextureColorMod(texture, Byte(request.Tint.R), Byte(request.Tint.G), Byte(request.Tint.B));
    SDL_SetTextureAlphaMod(texture, Byte(request.Tint.A));

    const ScreenRect src = request.Kind == DrawKind::Picture ? request.Source : ScreenRect{0, 0, 1, 1};
    const float angle = -request.Rotation * 57.29578f;
    const glm::vec2 pivot(dest.X + request.Pivot.x * dest.Width, dest.Y + request.Pivot.y * dest.Height);
    const float u0 = src.X, u1 = src.X + src.Width, v0 = src.Y, v1 = src.Y + src.Height;
    Pieces(u0, u1, [&](float ua, float ub, float ku) {
        Pieces(v0, v1, [&](float va, float vb, float kv) {
            // The piece's share of the destination, mirrored for a flipped draw.
            float dx0 = (ua - u0) / (u1 - u0), dx1 = (ub - u0) / (u1 - u0);
            float dy0 = (va - v0) / (v1 - v0), dy1 = (vb - v0) / (v1 - v0);
            if (request.FlipX) {
                const float mirrored = 1.0f - dx1;
                dx1 = 1.0f - dx0;
                dx0 = mirrored;
            }
            if (request.FlipY) {
                const float mirrored = 1.0f - dy1;
                dy1 = 1.0f - dy0;
                dy0 = mirrored;
            }
            const SDL_Rect source{static_cast<int>(std::lround((ua - ku) * tw)),
                                  static_cast<int>(std::lround((1.0f - (vb - kv)) * th)),
                                  std::max(1, static_cast<int>(std::lround((ub - ua) * tw))),
                                  std::max(1, static_cast<int>(std::lround((vb - va) * th)))};
            const float px = dest.X + dx0 * dest.Width, py = dest.Y + dy0 * dest.Height;
            const float pw = (dx1 - dx0) * dest.Width, ph = (dy1 - dy0) * dest.Height;
            const SDL_FRect target{px, screenHeight - py - ph, pw, ph};
            const SDL_FPoint centre{pivot.x - target.x, (screenHeight - pivot.y) - target.y};
            const int flip = (request.FlipX ? SDL_FLIP_HORIZONTAL : 0) | (request.FlipY ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(_renderer, texture, &source, &target, angle, &centre, static_cast<SDL_RendererFlip>(flip));
        });
    });
}

std::vector<uint8_t> SdlPainter::ReadPixels() {
    const int w = Width(), h = Height();
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4) != 0) pixels.clear();
    return pixels;
}

bool SdlPainter::SavePng(const std::string& path) {
    std::vector<uint8_t> pixels = ReadPixels();
    const int w = Width(), h = Height();
    if (pixels.empty()) {
        Log::Warning("Frame could not be read back: " + std::string(SDL_GetError()));
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ABGR8888);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Warning("Frame could not be saved to '" + path + "': " + IMG_GetError());
    if (surface) SDL_FreeSurface(surface);
    return saved;
}

void SdlPainter::EndFrame() {
    ++_frame;
    if (_frame % UNUSED_FRAMES != 0) return;
    for (auto it = _cache.begin(); it != _cache.end();) {
        if (_frame - it->second.LastFrame > UNUSED_FRAMES) {
            if (it->second.Native) SDL_DestroyTexture(it->second.Native);
            it = _cache.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(_motion, [this](const auto& entry) {
        return !_cache.count(entry.second.Drawn) && _frame - entry.second.MissFrame > UNUSED_FRAMES;
    });
}

} // namespace engine
