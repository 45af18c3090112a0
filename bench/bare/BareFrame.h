#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

namespace bare {

// One frame of the game drawn the plainest way SDL allows: the pictures of a frame script
// rasterised once with SDL_image at the sizes they are drawn at, its texts rendered once with
// SDL_ttf, all kept as textures, and then each frame cleared and copied in the script's order.
// No engine code: this is what the same pictures and texts cost on the same renderer.
class BareFrame {
public:
    explicit BareFrame(SDL_Renderer* renderer);
    ~BareFrame();
    BareFrame(const BareFrame&) = delete;
    BareFrame& operator=(const BareFrame&) = delete;

    // Reads the script and makes every texture; false (with the reason in Error) when it cannot.
    bool Load(const std::string& scriptPath);
    // Clears and draws every item; the caller presents.
    void Draw();

    int Width() const { return _width; }
    int Height() const { return _height; }
    size_t ItemCount() const { return _items.size(); }
    size_t TextureCount() const { return _pictures.size() + _texts.size(); }
    std::string Error;

private:
    enum class Kind { Fill, Picture, Text, Glow };
    struct Item {
        Kind Type = Kind::Fill;
        SDL_FRect Dest{};
        float Rotation = 0.0f;
        float PivotX = 0.5f, PivotY = 0.5f;
        bool FlipX = false, FlipY = false;
        float Src[4] = {0, 0, 1, 1};
        SDL_Color Tint{255, 255, 255, 255};
        bool Clipped = false;
        SDL_Rect Clip{};
        SDL_Texture* Texture = nullptr;
    };
    SDL_Texture* Picture(const std::string& file, int width, int height);
    SDL_Texture* Text(const std::string& text, const std::string& font, int size, SDL_Color color, int wrap,
                      int outline, SDL_Color outlineColor);
    SDL_Texture* Glow();
    void DrawTextured(const Item& item);

    SDL_Renderer* _renderer;
    int _width = 720;
    int _height = 1280;
    SDL_Color _clear{0, 0, 0, 255};
    std::vector<Item> _items;
    std::map<std::tuple<std::string, int, int>, SDL_Texture*> _pictures;
    std::vector<SDL_Texture*> _texts;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> _fonts;
    SDL_Texture* _glow = nullptr;
};

} // namespace bare
