#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/io/AssetFiles.h"
#include "engine/log/Log.h"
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

std::unordered_map<std::string, std::weak_ptr<Texture>>& LoadedPictures() {
    static std::unordered_map<std::string, std::weak_ptr<Texture>> loaded;
    return loaded;
}

std::string ResolvePath(const std::string& path) {
    std::filesystem::path p(path);
    if (p.is_absolute()) return path;
    return (std::filesystem::path(Application::DataPath()) / p).string();
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    if (text.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - suffix.size() + i])) != suffix[i]) return false;
    return true;
}

// The attributes of an SVG's root element, as written: name, value, and the span of text each
// takes up in the tag (from the white space before it to its closing quote).
struct Attribute {
    std::string_view Name;
    std::string_view Value;
    size_t Begin = 0;
    size_t End = 0;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The tag runs from "<svg" to just before its ">". An attribute without a quoted value ends the
// list, as nothing after it can be read reliably.
std::vector<Attribute> RootAttributes(std::string_view tag) {
    std::vector<Attribute> attributes;
    size_t i = 4; // past "<svg"
    while (i < tag.size()) {
        const size_t begin = i;
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i == begin) break; // attributes are set apart by white space
        const size_t nameStart = i;
        while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '=' && tag[i] != '/') ++i;
        const std::string_view name = tag.substr(nameStart, i - nameStart);
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (name.empty() || i >= tag.size() || tag[i] != '=') break;
        ++i;
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) break;
        const char quote = tag[i++];
        const size_t close = tag.find(quote, i);
        if (close == std::string_view::npos) break;
        attributes.push_back(Attribute{name, tag.substr(i, close - i), begin, close + 1});
        i = close + 1;
    }
    return attributes;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A length in pixels ("120", "120px", "120.5"); 0 when it is in another unit or not a number.
float PixelLength(std::string_view value) {
    value = Trim(value);
    if (value.size() >= 2 && value.substr(value.size() - 2) == "px") value = Trim(value.substr(0, value.size() - 2));
    if (value.empty() || value.find_first_not_of("0123456789.") != std::string_view::npos) return 0.0f;
    return std::strtof(std::string(value).c_str(), nullptr);
}

// The view box's width and height; false when it is not four numbers.
bool ViewBoxSize(std::string_view value, float& width, float& height) {
    const std::string text(value);
    const char* p = text.c_str();
    float numbers[4];
    for (float& number : numbers) {
        while (IsSpace(*p) || *p == ',') ++p;
        char* end = nullptr;
        number = std::strtof(p, &end);
        if (end == p) return false;
        p = end;
    }
    width = numbers[2];
    height = numbers[3];
    return true;
}

// The root element's tag, from "<svg" to before its ">"; empty when there is none.
std::string_view RootTag(std::string_view svg, size_t& start) {
    start = svg.find("<svg");
    if (start == std::string_view::npos) return {};
    const size_t end = svg.find('>', start);
    if (end == std::string_view::npos) return {};
    return svg.substr(start, end - start);
}

// The picture's own size from the root element: width and height, else the view box.
bool SvgSize(const std::string& svg, int& width, int& height) {
    size_t start = 0;
    const std::string_view tag = RootTag(svg, start);
    if (tag.empty()) return false;
    float w = 0.0f, h = 0.0f;
    std::string_view viewBox;
    for (const Attribute& attribute : RootAttributes(tag)) {
        if (attribute.Name == "width") w = PixelLength(attribute.Value);
        else if (attribute.Name == "height") h = PixelLength(attribute.Value);
        else if (attribute.Name == "viewBox") viewBox = attribute.Value;
    }
    if ((w <= 0.0f || h <= 0.0f) && !ViewBoxSize(viewBox, w, h)) return false;
    if (!(w > 0.0f && h > 0.0f) || w > 1e6f || h > 1e6f) return false;
    width = static_cast<int>(w + 0.5f);
    height = static_cast<int>(h + 0.5f);
    return width > 0 && height > 0;
}

// The SVG with its root element asking for exactly this pixel size, the drawing stretched to it
// (SDL_image would otherwise keep the picture's own proportions inside the size).
std::string SizedSvg(const std::string& svg, int naturalWidth, int naturalHeight, int width, int height) {
    size_t start = 0;
    const std::string_view tag = RootTag(svg, start);
    if (tag.empty()) return svg;
    std::string sized = svg.substr(0, start);
    size_t copied = 0;
    bool viewBox = false;
    for (const Attribute& attribute : RootAttributes(tag)) {
        if (attribute.Name == "viewBox") viewBox = true;
        if (attribute.Name != "width" && attribute.Name != "height" && attribute.Name != "preserveAspectRatio")
            continue;
        sized.append(tag.substr(copied, attribute.Begin - copied));
        copied = attribute.End;
    }
    std::string_view rest = tag.substr(copied);
    const bool selfClosing = !rest.empty() && rest.back() == '/';
    if (selfClosing) rest.remove_suffix(1);
    sized.append(rest);
    if (!viewBox)
        sized += " viewBox=\"0 0 " + std::to_string(naturalWidth) + " " + std::to_string(naturalHeight) + "\"";
    sized += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" preserveAspectRatio=\"none\"";
    if (selfClosing) sized += "/";
    sized.append(svg, start + tag.size(), std::string::npos);
    return sized;
}

SDL_Surface* ToRgba(SDL_Surface* surface) {
    if (!surface) return nullptr;
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}

// Rasterises an SVG at a pixel size. It touches none of the picture's own state, so a worker
// thread may call it.
SDL_Surface* RasteriseSvg(const std::string& svg, int naturalWidth, int naturalHeight, int width, int height,
                          std::string& error) {
    const std::string sized = SizedSvg(svg, naturalWidth, naturalHeight, width, height);
    SDL_RWops* source = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    SDL_Surface* surface = source ? ToRgba(IMG_LoadSizedSVG_RW(source, width, height)) : nullptr;
    if (source) SDL_RWclose(source);
    if (!surface) error = IMG_GetError();
    return surface;
}

} // namespace

// One size of one picture to rasterise. Whoever claims it first runs it: a worker, or the main
// thread when it needs the pixels before a worker got to them.
class RasterJob {
public:
    RasterJob(std::shared_ptr<const std::string> svg, int naturalWidth, int naturalHeight, int width, int height)
        : _svg(std::move(svg)), _naturalWidth(naturalWidth), _naturalHeight(naturalHeight), _width(width),
          _height(height) {}
    ~RasterJob() {
        if (_pixels) SDL_FreeSurface(_pixels);
    }
    RasterJob(const RasterJob&) = delete;
    RasterJob& operator=(const RasterJob&) = delete;

    // Runs the job unless someone has begun it already.
    void TryRun() {
        {
            std::lock_guard lock(_mutex);
            if (_state != State::Waiting) return;
            _state = State::Running;
        }
        std::string error;
        SDL_Surface* pixels = RasteriseSvg(*_svg, _naturalWidth, _naturalHeight, _width, _height, error);
        std::lock_guard lock(_mutex);
        _pixels = pixels;
        _error = std::move(error);
        _state = State::Done;
        _done.notify_all();
    }
    // Runs the job here if it has not begun, else waits for it; then hands over its outcome (the
    // pixels, owned by the caller from then on, or null and why).
    SDL_Surface* Take(std::string& error) {
        TryRun();
        std::unique_lock lock(_mutex);
        _done.wait(lock, [this] { return _state == State::Done; });
        error = _error;
        return std::exchange(_pixels, nullptr);
    }

private:
    enum class State { Waiting, Running, Done };
    const std::shared_ptr<const std::string> _svg;
    const int _naturalWidth, _naturalHeight, _width, _height;
    std::mutex _mutex;
    std::condition_variable _done;
    State _state = State::Waiting;
    SDL_Surface* _pixels = nullptr;
    std::string _error;
};

namespace {

// A few threads that run prepared rasterisations in the order they were asked for. They hold a
// job only weakly while it waits: a job its picture let go of (or took over itself) is skipped.
class RasterWorkers {
public:
    static RasterWorkers& Get() {
        static RasterWorkers workers;
        return workers;
    }
    ~RasterWorkers() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
            _queue.clear();
        }
        _changed.notify_all();
        for (std::thread& thread : _threads) thread.join();
        if (_rgba) SDL_FreeFormat(_rgba);
    }

    void Post(const std::shared_ptr<RasterJob>& job) {
        {
            std::lock_guard lock(_mutex);
            _queue.push_back(job);
            // Threads start as work comes, up to all but one of the machine's cores, at most 3:
            // the main thread goes on drawing, and takes over jobs it needs before they start.
            const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
            if (_threads.size() < std::min<size_t>(3, cores - 1) && _idle == 0)
                _threads.emplace_back([this] { Loop(); });
        }
        _changed.notify_one();
    }

private:
    // Every raster shares SDL's one description of its pixel format, counted by SDL under a spin
    // lock. The main thread makes it before any worker starts and keeps it, so the workers only
    // ever share one that already exists, and it is never freed while they run.
    RasterWorkers() : _rgba(SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32)) {}

    void Loop() {
        std::unique_lock lock(_mutex);
        while (true) {
            ++_idle;
            _changed.wait(lock, [this] { return _stopping || !_queue.empty(); });
            --_idle;
            if (_stopping) return;
            std::shared_ptr<RasterJob> job = _queue.front().lock();
            _queue.pop_front();
            if (!job) continue;
            lock.unlock();
            job->TryRun();
            job.reset();
            lock.lock();
        }
    }

    SDL_PixelFormat* _rgba;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::weak_ptr<RasterJob>> _queue;
    std::vector<std::thread> _threads;
    size_t _idle = 0;
    bool _stopping = false;
};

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
        // An unreadable picture is left out (and logged once); the game goes on without it.
        AssetFiles::Result read = AssetFiles::Read(file);
        std::optional<std::string>& text = read.Text;
        if (!text) {
            if (read.Missing) Log::Warning("Picture '" + path + "' not found");
            return nullptr;
        }
        texture->_svgText = std::make_shared<const std::string>(std::move(*text));
        texture->_format = PictureFormat::Svg;
        if (!SvgSize(*texture->_svgText, texture->_width, texture->_height)) {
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
    texture->_svgText = std::make_shared<const std::string>(std::move(svg));
    texture->_format = PictureFormat::Svg;
    texture->_id = NextId();
    if (!SvgSize(*texture->_svgText, texture->_width, texture->_height)) {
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
    if (width > MAX_RASTER_SIDE || height > MAX_RASTER_SIDE) {
        if (!_warnedOversize)
            Log::Warning("Picture '" + _name + "' is not drawn at " + std::to_string(width) + " x " +
                         std::to_string(height) + " pixels, larger than a picture is made");
        _warnedOversize = true;
        return nullptr;
    }
    const SizeKey key(width, height);
    if (auto it = _rasters.find(key); it != _rasters.end()) {
        it->second.LastUse = ++_uses;
        return it->second.Pixels.get();
    }
    std::string error;
    if (auto it = _pending.find(key); it != _pending.end()) {
        const std::shared_ptr<RasterJob> job = std::move(it->second);
        _pending.erase(it);
        return Finish(key, job->Take(error), error);
    }
    ++_rasterCount;
    ++TotalRasters();
    return Finish(key, RasteriseSvg(*_svgText, _width, _height, width, height, error), error);
}

void Texture::Prepare(int width, int height) const {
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

SDL_Surface* Texture::Finish(SizeKey key, SDL_Surface* pixels, const std::string& error) const {
    if (!pixels) {
        _failed = true;
        _pending.clear();
        Log::Warning("Picture '" + _name + "' could not be rasterised: " + error);
        return nullptr;
    }
    return Keep(key, pixels);
}

SDL_Surface* Texture::Keep(SizeKey key, SDL_Surface* pixels) const {
    if (_rasters.size() >= MAX_SIZES_PER_PICTURE) {
        auto oldest = _rasters.begin();
        for (auto it = _rasters.begin(); it != _rasters.end(); ++it)
            if (it->second.LastUse < oldest->second.LastUse) oldest = it;
        _rasters.erase(oldest);
    }
    return _rasters.emplace(key, Kept{Surface(pixels), ++_uses}).first->second.Pixels.get();
}

void Texture::KeepOnly(int width, int height) const {
    if (_format == PictureFormat::Png) return;
    const SizeKey key(width, height);
    std::erase_if(_rasters, [&](const auto& entry) { return entry.first != key; });
    std::erase_if(_pending, [&](const auto& entry) { return entry.first != key; });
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
