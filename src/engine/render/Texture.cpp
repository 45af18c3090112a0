#include "engine/render/Texture.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <optional>
#include <unordered_map>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/io/Files.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Kept sizes per picture: a resize adds one, and the oldest go beyond this many.
constexpr size_t MAX_SIZES_PER_PICTURE = 4;

uint64_t NextId() {
    static uint64_t next = 0;
    return ++next;
}

int64_t& TotalRasters() {
    static int64_t total = 0;
    return total;
}

std::unordered_map<std::string, std::weak_ptr<Texture>>& LoadedPictures() {
    static std::unordered_map<std::string, std::weak_ptr<Texture>> loaded;
    return loaded;
}

std::string ResolvePath(const std::string& path) {
    std::filesystem::path p(path);
    if (p.is_absolute()) return path;
    return (std::filesystem::path(CRITTER_ASSETS_DIR) / p).string();
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    if (text.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - suffix.size() + i])) != suffix[i]) return false;
    return true;
}

// A length of the root element ("120", "120px", "120.5"); 0 when missing or in another unit.
float SvgLength(const std::string& tag, const char* attribute) {
    const std::regex pattern(std::string("\\s") + attribute + "\\s*=\\s*[\"']\\s*([0-9.]+)\\s*(px)?\\s*[\"']");
    std::smatch match;
    if (!std::regex_search(tag, match, pattern)) return 0.0f;
    return std::strtof(match[1].str().c_str(), nullptr);
}

// The picture's own size from the root element: width and height, else the view box.
bool SvgSize(const std::string& svg, int& width, int& height) {
    const size_t start = svg.find("<svg");
    if (start == std::string::npos) return false;
    const size_t end = svg.find('>', start);
    if (end == std::string::npos) return false;
    const std::string tag = svg.substr(start, end - start);
    float w = SvgLength(tag, "width");
    float h = SvgLength(tag, "height");
    if (w <= 0.0f || h <= 0.0f) {
        const std::regex viewBox("viewBox\\s*=\\s*[\"']\\s*([-0-9.eE]+)[\\s,]+([-0-9.eE]+)[\\s,]+([0-9.eE]+)[\\s,]+([0-9.eE]+)");
        std::smatch match;
        if (std::regex_search(tag, match, viewBox)) {
            w = std::strtof(match[3].str().c_str(), nullptr);
            h = std::strtof(match[4].str().c_str(), nullptr);
        }
    }
    if (w <= 0.0f || h <= 0.0f) return false;
    width = static_cast<int>(w + 0.5f);
    height = static_cast<int>(h + 0.5f);
    return width > 0 && height > 0;
}

// The SVG with its root element asking for exactly this pixel size, the drawing stretched to it
// (SDL_image would otherwise keep the picture's own proportions inside the size).
std::string SizedSvg(const std::string& svg, int naturalWidth, int naturalHeight, int width, int height) {
    const size_t start = svg.find("<svg");
    const size_t end = start == std::string::npos ? std::string::npos : svg.find('>', start);
    if (end == std::string::npos) return svg;
    std::string tag = svg.substr(start, end - start);
    const bool selfClosing = !tag.empty() && tag.back() == '/';
    if (selfClosing) tag.pop_back();
    static const std::regex sizeAttributes("\\s(width|height|preserveAspectRatio)\\s*=\\s*(\"[^\"]*\"|'[^']*')");
    tag = std::regex_replace(tag, sizeAttributes, "");
    if (tag.find("viewBox") == std::string::npos)
        tag += " viewBox=\"0 0 " + std::to_string(naturalWidth) + " " + std::to_string(naturalHeight) + "\"";
    tag += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" preserveAspectRatio=\"none\"";
    if (selfClosing) tag += "/";
    return svg.substr(0, start) + tag + svg.substr(end);
}

SDL_Surface* ToRgba(SDL_Surface* surface) {
    if (!surface) return nullptr;
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}

} // namespace

void Texture::SurfaceFree::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    auto& loaded = LoadedPictures();
    if (auto it = loaded.find(path); it != loaded.end())
        if (auto existing = it->second.lock()) return existing;

    const std::string file = ResolvePath(path);
    std::shared_ptr<Texture> texture(new Texture());
    texture->_name = path;
    texture->_path = file;
    texture->_id = NextId();
    if (EndsWith(path, ".svg")) {
        std::optional<std::string> text;
        try {
            text = Files::ReadAll(file);
        } catch (const FileError&) {
        }
        if (!text) {
            Log::Warning("Picture '" + path + "' not found");
            return nullptr;
        }
        texture->_svgText = std::move(*text);
        texture->_format = PictureFormat::Svg;
        if (!SvgSize(texture->_svgText, texture->_width, texture->_height)) {
            Log::Warning("Picture '" + path + "' is not an SVG with a size");
            return nullptr;
        }
    } else {
        texture->_format = PictureFormat::Png;
        SDL_Surface* surface = ToRgba(IMG_Load(file.c_str()));
        if (!surface) {
            Log::Warning("Picture '" + path + "' could not be read: " + IMG_GetError());
            return nullptr;
        }
        texture->_width = surface->w;
        texture->_height = surface->h;
        texture->_rasters.emplace(std::make_pair(0, 0), Kept{Surface(surface), 0});
        texture->_rasterCount = 1;
        ++TotalRasters();
    }
    loaded[path] = texture;
    return texture;
}

std::shared_ptr<Texture> Texture::FromSvgText(std::string name, std::string svg) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->_name = std::move(name);
    texture->_svgText = std::move(svg);
    texture->_format = PictureFormat::Svg;
    texture->_id = NextId();
    if (!SvgSize(texture->_svgText, texture->_width, texture->_height)) {
        Log::Warning("Picture '" + texture->_name + "' is not an SVG with a size");
        return nullptr;
    }
    return texture;
}

std::shared_ptr<Texture> Texture::White() {
    static std::weak_ptr<Texture> white;
    if (auto existing = white.lock()) return existing;
    std::shared_ptr<Texture> texture(new Texture());
    texture->_name = "white";
    texture->_format = PictureFormat::Png;
    texture->_id = NextId();
    texture->_width = 4;
    texture->_height = 4;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface) SDL_FillRect(surface, nullptr, 0xFFFFFFFFu);
    texture->_rasters.emplace(std::make_pair(0, 0), Kept{Surface(surface), 0});
    white = texture;
    return texture;
}

SDL_Surface* Texture::Raster(int width, int height) const {
    if (_format == PictureFormat::Png) {
        auto it = _rasters.find({0, 0});
        return it == _rasters.end() ? nullptr : it->second.Pixels.get();
    }
    if (width <= 0 || height <= 0 || _failed) return nullptr;
    const auto key = std::make_pair(width, height);
    if (auto it = _rasters.find(key); it != _rasters.end()) {
        it->second.LastUse = ++_uses;
        return it->second.Pixels.get();
    }
    const std::string sized = SizedSvg(_svgText, _width, _height, width, height);
    SDL_RWops* source = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    SDL_Surface* surface = source ? ToRgba(IMG_LoadSizedSVG_RW(source, width, height)) : nullptr;
    if (source) SDL_RWclose(source);
    if (!surface) {
        _failed = true;
        Log::Warning("Picture '" + _name + "' could not be rasterised: " + IMG_GetError());
        return nullptr;
    }
    ++_rasterCount;
    ++TotalRasters();
    if (_rasters.size() >= MAX_SIZES_PER_PICTURE) {
        auto oldest = _rasters.begin();
        for (auto it = _rasters.begin(); it != _rasters.end(); ++it)
            if (it->second.LastUse < oldest->second.LastUse) oldest = it;
        _rasters.erase(oldest);
    }
    return _rasters.emplace(key, Kept{Surface(surface), ++_uses}).first->second.Pixels.get();
}

void Texture::KeepOnly(int width, int height) const {
    if (_format == PictureFormat::Png) return;
    for (auto it = _rasters.begin(); it != _rasters.end();) {
        if (it->first != std::make_pair(width, height)) it = _rasters.erase(it);
        else ++it;
    }
}

int64_t Texture::TotalRasterCount() { return TotalRasters(); }

Sprite::Sprite(std::shared_ptr<Texture> texture, glm::vec4 rect, glm::vec2 pivot, float pixelsPerUnit)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f) {}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path, float pixelsPerUnit, glm::vec2 pivot) {
    return FromTexture(Texture::Load(path), pixelsPerUnit, pivot);
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit, glm::vec2 pivot) {
    if (!texture) return nullptr;
    const glm::vec4 rect(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit);
}

glm::vec4 Sprite::UvRect() const {
    if (!_texture || _texture->Width() <= 0 || _texture->Height() <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(_texture->Width());
    const float h = static_cast<float>(_texture->Height());
    return {_rect.x / w, _rect.y / h, _rect.z / w, _rect.w / h};
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return _texture ? _texture->Name() : none;
}

} // namespace engine
