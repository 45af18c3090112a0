/*
 * Loads pictures and hands out their pixels. A bitmap is decoded once at its own size and kept
 * under the key 0,0; an SVG keeps its text and is rasterised per requested size, either at once by
 * Raster or ahead of time by a job that Prepare posts and Raster later collects. Started sizes
 * wait in _pending and finished ones live in _rasters. The surfaces stay the picture's own, so a
 * pointer from Raster lasts only until its size is dropped by Keep or KeepOnly.
 */
#include "engine/render/Picture.h"

#include <cctype>
#include <filesystem>
#include <optional>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/io/AssetFiles.h"
#include "engine/log/Log.h"
#include "engine/render/PictureCache.h"
#include "engine/render/RasterJob.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/RgbaSurface.h"
#include "engine/render/SvgRoot.h"
#include "engine/system/Application.h"

namespace engine {

namespace {

// Kept sizes per picture: a resize adds one, and the oldest go beyond this many.
constexpr size_t MAX_SIZES_PER_PICTURE = 4;
// The largest side, in pixels, a picture is rasterised at. SDL_image runs for minutes or crashes
// on sizes of tens of thousands of pixels (a scrolled texture showing a sliver of its picture asks
// for such a size), and no screen needs them.
constexpr int MAX_RASTER_SIDE = 8192;

uint64_t NextId() {
    static uint64_t next = 0;
    return ++next;
}

int64_t& TotalRasters() {
    static int64_t total = 0;
    return total;
}

std::string ResolvePath(const std::string& path) {
    std::filesystem::path p(path);
    if (p.is_absolute()) return path;
    return (std::filesystem::path(Application::DataPath()) / p).string();
}

// Ignores case in the text only, so the suffix must be given in lower case: "A.SVG" ends with
// ".svg". The cast matters because tolower is undefined for negative char values.
bool EndsWith(const std::string& text, const std::string& suffix) {
    if (text.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - suffix.size() + i])) != suffix[i]) return false;
    return true;
}

} // namespace

void Picture::SurfaceFree::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Picture::~Picture() = default;

// The cache is asked with the path as given, before it is resolved against the data folder. A
// picture enters the cache only once it has loaded, so a failed one is read again at the next
// call.
std::shared_ptr<Picture> Picture::Load(const std::string& path) {
    PictureCache& cache = PictureCache::Get();
    if (auto existing = cache.Find(path)) return existing;

    const std::string file = ResolvePath(path);
    std::shared_ptr<Picture> picture(new Picture());
    picture->_name = path;
    picture->_path = file;
    picture->_id = NextId();
    if (EndsWith(path, ".svg")) {
        // An unreadable picture is left out (and logged once); the game goes on without it.
        AssetFiles::Result read = AssetFiles::Read(file);
        std::optional<std::string>& text = read.Text;
        if (!text) {
            if (read.Missing) Log::Warning("Picture '" + path + "' not found");
            return nullptr;
        }
        picture->_svgText = std::make_shared<const std::string>(std::move(*text));
        picture->_format = PictureFormat::Svg;
        // Only the size is read here; rasterising waits until a drawn size is known.
        if (!SvgRoot::ReadSize(*picture->_svgText, picture->_width, picture->_height)) {
            Log::Warning("Picture '" + path + "' is not an SVG with a size");
            return nullptr;
        }
    } else {
        picture->_format = PictureFormat::Png;
        SDL_Surface* surface = ToRgbaSurface(IMG_Load(file.c_str()));
        if (!surface) {
            Log::Warning("Picture '" + path + "' could not be read: " + IMG_GetError());
            return nullptr;
        }
        picture->_width = surface->w;
        picture->_height = surface->h;
        picture->_rasters.emplace(std::make_pair(0, 0), Kept{Surface(surface), 0});
        picture->_rasterCount = 1;
        ++TotalRasters();
    }
    cache.Add(path, picture);
    return picture;
}

std::shared_ptr<Picture> Picture::FromSvgText(std::string name, std::string svg) {
    std::shared_ptr<Picture> picture(new Picture());
    picture->_name = std::move(name);
    picture->_svgText = std::make_shared<const std::string>(std::move(svg));
    picture->_format = PictureFormat::Svg;
    picture->_id = NextId();
    if (!SvgRoot::ReadSize(*picture->_svgText, picture->_width, picture->_height)) {
        Log::Warning("Picture '" + picture->_name + "' is not an SVG with a size");
        return nullptr;
    }
    return picture;
}

// Held weakly: callers share one picture while anyone keeps it, and after the last owner lets go
// the next call makes a new one with a new id.
std::shared_ptr<Picture> Picture::White() {
    static std::weak_ptr<Picture> white;
    if (auto existing = white.lock()) return existing;
    std::shared_ptr<Picture> picture(new Picture());
    picture->_name = "white";
    picture->_format = PictureFormat::Png;
    picture->_id = NextId();
    picture->_width = 4;
    picture->_height = 4;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    // All bits set is opaque white whatever the order of the channels.
    if (surface) SDL_FillRect(surface, nullptr, 0xFFFFFFFFu);
    picture->_rasters.emplace(std::make_pair(0, 0), Kept{Surface(surface), 0});
    white = picture;
    return picture;
}

// A bitmap ignores the requested size and returns its one surface; scaling is left to the caller.
// For an SVG the order is a kept size, then a job already started, then rasterising here and now.
SDL_Surface* Picture::Raster(int width, int height) const {
    if (_format == PictureFormat::Png) {
        auto it = _rasters.find({0, 0});
        return it == _rasters.end() ? nullptr : it->second.Pixels.get();
    }
    if (width <= 0 || height <= 0 || _failed) return nullptr;
    if (width > MAX_RASTER_SIDE || height > MAX_RASTER_SIDE) {
        if (!_warnedOversize)
            Log::Warning("Picture '" + _name + "' is not drawn at " + std::to_string(width) + " x " +
                         std::to_string(height) + " pixels, larger than a picture is made");
        _warnedOversize = true;
        return nullptr;
    }
    const SizeKey key(width, height);
    if (auto it = _rasters.find(key); it != _rasters.end()) {
        // Marks the size as freshly used, which protects it from being the next one Keep drops.
        it->second.LastUse = ++_uses;
        return it->second.Pixels.get();
    }
    std::string error;
    if (auto it = _pending.find(key); it != _pending.end()) {
        // The job is taken out of the map before its entry is erased. It is not counted again,
        // since Prepare counted it when it was posted.
        const std::shared_ptr<RasterJob> job = std::move(it->second);
        _pending.erase(it);
        return Finish(key, job->Take(error), error);
    }
    ++_rasterCount;
    ++TotalRasters();
    return Finish(key, RasterJob::Rasterise(*_svgText, _width, _height, width, height, error), error);
}

// Does nothing for a size already kept or under way, so it may be called repeatedly with the same
// request. An oversized request is passed over silently here; Raster gives the warning.
void Picture::Prepare(int width, int height) const {
    if (_format != PictureFormat::Svg || width <= 0 || height <= 0 || _failed) return;
    if (width > MAX_RASTER_SIDE || height > MAX_RASTER_SIDE) return;
    const SizeKey key(width, height);
    if (_rasters.count(key) || _pending.count(key)) return;
    auto job = std::make_shared<RasterJob>(_svgText, _width, _height, width, height);
    _pending.emplace(key, job);
    ++_rasterCount;
    ++TotalRasters();
    RasterWorkers::Get().Post(job);
}

// One failure condemns the whole picture: the other pending jobs are let go, Raster answers null
// from then on and Prepare starts nothing more. That also keeps the warning from repeating with
// every frame.
SDL_Surface* Picture::Finish(SizeKey key, SDL_Surface* pixels, const std::string& error) const {
    if (!pixels) {
        _failed = true;
        _pending.clear();
        Log::Warning("Picture '" + _name + "' could not be rasterised: " + error);
        return nullptr;
    }
    return Keep(key, pixels);
}

// Takes ownership of the pixels. Room is made before the new size goes in, so the newcomer cannot
// be the one dropped: with last uses 3, 7, 5 and 9, the size used at 3 goes. Raster has already
// checked that the key is absent.
SDL_Surface* Picture::Keep(SizeKey key, SDL_Surface* pixels) const {
    if (_rasters.size() >= MAX_SIZES_PER_PICTURE) {
        auto oldest = _rasters.begin();
        for (auto it = _rasters.begin(); it != _rasters.end(); ++it)
            if (it->second.LastUse < oldest->second.LastUse) oldest = it;
        _rasters.erase(oldest);
    }
    return _rasters.emplace(key, Kept{Surface(pixels), ++_uses}).first->second.Pixels.get();
}

// Drops every other size, finished or pending; if the named size was never made, nothing remains
// and Raster makes the next one afresh. A bitmap is left alone because its only surface sits under
// 0,0 and could not be made again from here.
void Picture::KeepOnly(int width, int height) const {
    if (_format == PictureFormat::Png) return;
    const SizeKey key(width, height);
    std::erase_if(_rasters, [&](const auto& entry) { return entry.first != key; });
    std::erase_if(_pending, [&](const auto& entry) { return entry.first != key; });
}

int64_t Picture::TotalRasterCount() { return TotalRasters(); }

} // namespace engine
