#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <functional>
#include <unordered_map>

#include "engine/render/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Paints with SDL's renderer. Pictures become textures at the size they are drawn: an SVG is
// rasterised once per picture and pixel size and kept while it is drawn at that size; a text's
// image is uploaded once per version of it. Entries not drawn for a while are let go.
class SdlPainter : public Painter {
public:
    explicit SdlPainter(SDL_Renderer* renderer);
    ~SdlPainter() override;
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    int Width() const override;
    int Height() const override;
    void Clear(Color color) override;
    void FillRect(const ScreenRect& rect, Color color) override;
    void Draw(const DrawRequest& request) override;
    void PrepareFrame(const std::vector<DrawRequest>& requests) override;
    bool IsReady(const DrawRequest& request) const override;
    std::vector<uint8_t> ReadPixels() override;
    bool SavePng(const std::string& path) override;
    SDL_Renderer* Native() const { return _renderer; }

    // Called once a frame after presenting: lets go of textures not drawn for some frames.
    void EndFrame();
    // Texture uploads so far (pictures and texts), for tests and benchmarks.
    int64_t Uploads() const { return _uploads; }

private:
    struct CacheKey {
        uint64_t Id = 0;
        int Width = 0;
        int Height = 0;
        bool operator==(const CacheKey&) const = default;
    };
    struct CacheKeyHash {
        size_t operator()(const CacheKey& key) const {
            return std::hash<uint64_t>()(key.Id * 0x9E3779B97F4A7C15ull ^ (static_cast<uint64_t>(key.Width) << 32) ^
                                         static_cast<uint64_t>(key.Height));
        }
    };
    struct Cached {
        SDL_Texture* Native = nullptr;
        uint64_t Version = 0;
        uint64_t LastFrame = 0;
    };
    // How a picture was drawn lately: the texture it was last drawn from, its last size that had
    // to be made (a miss), and the last frame it was drawn from another size's texture.
    struct Motion {
        CacheKey Drawn;
        CacheKey Missed;
        uint64_t MissFrame = 0;
        uint64_t StandInFrame = 0;
        bool HasMiss = false;
        bool HasStandIn = false;
    };
    // The size a picture request draws at when that is an SVG size without a texture yet.
    std::optional<CacheKey> UnmadeSize(const DrawRequest& request) const;
    SDL_Texture* PictureTexture(const Picture& picture, int width, int height);
    SDL_Texture* Upload(const Picture& picture, const CacheKey& key);
    bool Resizing(const Motion& motion, const CacheKey& key) const;
    SDL_Texture* TextTexture(const TextImage& text);
    SDL_Texture* GlowTexture();
    void ApplyClip(const DrawRequest& request);

    SDL_Renderer* _renderer;
    std::unordered_map<CacheKey, Cached, CacheKeyHash> _cache;
    std::unordered_map<uint64_t, Motion> _motion;
    bool _clipped = false;
    SDL_Texture* _glow = nullptr;
    std::shared_ptr<Picture> _white;
    uint64_t _frame = 0;
    int64_t _uploads = 0;
};

} // namespace engine
