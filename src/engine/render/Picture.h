#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

struct SDL_Surface;

namespace engine {

class RasterJob;

enum class PictureFormat { Svg, Png };

// A picture from a file under the assets folder: an SVG, drawn crisply at any size, or a PNG
// bitmap. Loading reads and checks the file once; the pixels are made when the picture is first
// drawn at a size. An SVG is rasterised per pixel size it is drawn at and the result kept, so a
// frame that draws it at the same size again rasterises nothing; a PNG is decoded once. Sizes
// about to be drawn can be prepared: they are rasterised on worker threads meanwhile, side by side.
//
// A picture is used from the main thread only; the workers see nothing but their own copy of the
// work (the SVG text, shared read-only, and the size) and hand back the pixels.
//
// Pictures are shared: Load gives the same picture for the same path while anyone holds it (the
// picture cache keeps them by path).
class Picture {
public:
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // A path relative to the assets folder, or absolute. None (logged) when the file is missing
    // or not a picture.
    static std::shared_ptr<Picture> Load(const std::string& path);
    // A picture from SVG text in memory (tests, generated art); the name is what records show.
    static std::shared_ptr<Picture> FromSvgText(std::string name, std::string svg);
    // A plain white picture of the given size (a solid image without a sprite).
    static std::shared_ptr<Picture> White();

    const std::string& Name() const { return _name; }
    PictureFormat Format() const { return _format; }
    // The picture's own size in pixels: an SVG's width and height (or view box), a PNG's pixels.
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Unique for the run; painters key their caches by it.
    uint64_t Id() const { return _id; }

    // The pixels at a drawn size (an SVG at exactly that size, a PNG at its own size), made on
    // first use and kept. Null when the picture cannot be decoded (logged once), and for an SVG
    // size beyond 8192 pixels a side (logged once; other sizes still draw).
    // A size being prepared is waited for (or made here, when no worker has begun it yet).
    SDL_Surface* Raster(int width, int height) const;
    // Starts making the pixels at this size on a worker thread, so that a later Raster finds them
    // made. Nothing when they are kept or on their way, for a PNG, or for a picture that failed.
    void Prepare(int width, int height) const;
    // How often pixels were made for this picture (rasterisations, counted when they begin, and
    // decodes).
    int RasterCount() const { return _rasterCount; }
    // Drops the kept (and prepared) pixels of sizes other than the given one (after a resize).
    void KeepOnly(int width, int height) const;

    // How often any picture made pixels, for tests and benchmarks.
    static int64_t TotalRasterCount();

private:
    Picture() = default;
    struct SurfaceFree {
        void operator()(SDL_Surface* surface) const;
    };
    using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;
    struct Kept {
        Surface Pixels;
        uint64_t LastUse = 0;
    };
    using SizeKey = std::pair<int, int>;
    // Files the pixels of a size among the kept ones (the least recently used go beyond a few).
    SDL_Surface* Keep(SizeKey key, SDL_Surface* pixels) const;
    // Takes the outcome of a rasterisation: the pixels, or the failure (logged once).
    SDL_Surface* Finish(SizeKey key, SDL_Surface* pixels, const std::string& error) const;

    std::string _name;
    std::string _path;
    std::shared_ptr<const std::string> _svgText;
    PictureFormat _format = PictureFormat::Png;
    int _width = 0;
    int _height = 0;
    uint64_t _id = 0;
    mutable std::map<SizeKey, Kept> _rasters;
    mutable std::map<SizeKey, std::shared_ptr<RasterJob>> _pending;
    mutable uint64_t _uses = 0;
    mutable int _rasterCount = 0;
    mutable bool _failed = false;
    mutable bool _warnedOversize = false;
};

using PicturePtr = std::shared_ptr<Picture>;

} // namespace engine
