// Rasterises SVG pictures through SDL2_image (the same rasteriser the game uses) and lays them
// out on one PNG contact sheet, so the art can be looked at the way the game will draw it.
//
//   preview_art_bin sheet OUT.png COLS SCALE BG FILE.svg...
//       One cell per file at its own size times SCALE, COLS cells a row, on a checker
//       (BG "checker") or a flat colour (BG as RRGGBB). Warns about pictures that rendered
//       empty and about sprites whose paint touches the picture's edge (likely cut off).
//   preview_art_bin seams OUT.png COLS SCALE FILE.svg...
//       Files are background strips bottom to top. Stacks them in that order, bottom up, in
//       COLS columns (left column first, each column repeating the strip the last one ended
//       with so every seam shows once), and prints for each seam how far the colours of the
//       touching pixel rows differ.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Picture {
    std::string Path;
    SDL_Surface* Surface = nullptr;
};

// The viewBox (or width/height) gives the reference size; the rasteriser is asked for exactly
// that size times the scale so that nothing is resampled afterwards.
bool ReadSize(const std::string& path, int& w, int& h) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    std::smatch m;
    if (std::regex_search(text, m, std::regex(R"(viewBox\s*=\s*\"\s*[-\d.]+[\s,]+[-\d.]+[\s,]+([\d.]+)[\s,]+([\d.]+))"))) {
        w = static_cast<int>(std::lround(std::stod(m[1])));
        h = static_cast<int>(std::lround(std::stod(m[2])));
        return true;
    }
    return false;
}

SDL_Surface* Load(const std::string& path, double scale) {
    int w = 0;
    int h = 0;
    if (!ReadSize(path, w, h)) {
        std::fprintf(stderr, "%s: no viewBox\n", path.c_str());
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (rw == nullptr) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, std::max(1, int(w * scale + 0.5)), std::max(1, int(h * scale + 0.5)));
    SDL_RWclose(rw);
    if (raw == nullptr) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), IMG_GetError());
        return nullptr;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return s;
}

Uint8* Px(SDL_Surface* s, int x, int y) { return static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4; }

void Check(const Picture& p) {
    SDL_Surface* s = p.Surface;
    long painted = 0;
    bool edge = false;
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            if (Px(s, x, y)[3] > 8) {
                ++painted;
                x0 = std::min(x0, x); y0 = std::min(y0, y); x1 = std::max(x1, x); y1 = std::max(y1, y);
                if (x == 0 || y == 0 || x == s->w - 1 || y == s->h - 1) edge = true;
            }
        }
    }
    if (painted == 0) std::printf("WARN empty: %s\n", p.Path.c_str());
    else if (edge && p.Path.find("backgrounds/") == std::string::npos)
        std::printf("note edge: %s (paint %d,%d..%d,%d of %dx%d)\n", p.Path.c_str(), x0, y0, x1, y1, s->w, s->h);
}

void FillBackground(SDL_Surface* sheet, const std::string& bg) {
    if (bg == "checker") {
        for (int y = 0; y < sheet->h; ++y)
            for (int x = 0; x < sheet->w; ++x) {
                Uint8 v = ((x / 16 + y / 16) % 2) ? 200 : 170;
                Uint8* d = Px(sheet, x, y);
                d[0] = v; d[1] = v; d[2] = v; d[3] = 255;
            }
        return;
    }
    unsigned long c = std::strtoul(bg.c_str(), nullptr, 16);
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, (c >> 16) & 255, (c >> 8) & 255, c & 255, 255));
}

int Sheet(int argc, char** argv) {
    const std::string out = argv[2];
    const int cols = std::atoi(argv[3]);
    const double scale = std::atof(argv[4]);
    const std::string bg = argv[5];
    std::vector<Picture> pics;
    for (int i = 6; i < argc; ++i) {
        Picture p{argv[i], Load(argv[i], scale)};
        if (p.Surface == nullptr) return 1;
        Check(p);
        pics.push_back(p);
    }
    // Rows of COLS pictures; each row is as tall as its tallest picture and each picture takes
    // its own width, so small pieces are not lost in cells sized for the largest one.
    const int gap = 12;
    std::vector<SDL_Rect> at(pics.size());
    int sheetW = 0;
    int y = gap;
    for (size_t start = 0; start < pics.size(); start += cols) {
        int x = gap;
        int rowH = 0;
        for (size_t i = start; i < std::min(pics.size(), start + cols); ++i) {
            at[i] = SDL_Rect{x, y, 0, 0};
            x += pics[i].Surface->w + gap;
            rowH = std::max(rowH, pics[i].Surface->h);
        }
        sheetW = std::max(sheetW, x);
        y += rowH + gap;
    }
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, sheetW, y, 32, SDL_PIXELFORMAT_RGBA32);
    FillBackground(sheet, bg);
    for (size_t i = 0; i < pics.size(); ++i) {
        SDL_SetSurfaceBlendMode(pics[i].Surface, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(pics[i].Surface, nullptr, sheet, &at[i]);
        std::printf("%zu: %s\n", i, pics[i].Path.c_str());
        SDL_FreeSurface(pics[i].Surface);
    }
    const int rc = IMG_SavePNG(sheet, out.c_str());
    SDL_FreeSurface(sheet);
    return rc == 0 ? 0 : 1;
}

int Seams(int argc, char** argv) {
    const std::string out = argv[2];
    const int cols = std::max(1, std::atoi(argv[3]));
    const double scale = std::atof(argv[4]);
    std::vector<Picture> pics;
    for (int i = 5; i < argc; ++i) {
        Picture p{argv[i], Load(argv[i], scale)};
        if (p.Surface == nullptr) return 1;
        pics.push_back(p);
    }
    int cellW = 0;
    int cellH = 0;
    for (auto& p : pics) { cellW = std::max(cellW, p.Surface->w); cellH = std::max(cellH, p.Surface->h); }
    const int n = int(pics.size());
    // Column c holds strips c*(per-1) .. c*(per-1)+per-1, so neighbouring columns share one strip.
    const int per = cols == 1 ? n : (n + cols - 2) / cols + 1;
    const int gap = 16;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * (cellW + gap), per * cellH, 32, SDL_PIXELFORMAT_RGBA32);
    FillBackground(sheet, "FF00FF");
    for (int c = 0; c < cols; ++c) {
        for (int j = 0; j < per; ++j) {
            const int i = cols == 1 ? j : c * (per - 1) + j;
            if (i >= n) break;
            SDL_Rect r{c * (cellW + gap), (per - 1 - j) * cellH, 0, 0};
            SDL_BlitSurface(pics[i].Surface, nullptr, sheet, &r);
        }
    }
    for (int i = 0; i + 1 < n; ++i) {
        // Top row of this strip against the bottom row of the next one up.
        SDL_Surface* s = pics[i].Surface;
        SDL_Surface* up = pics[i + 1].Surface;
        int worst = 0;
        double sum = 0;
        const int w = std::min(s->w, up->w);
        for (int x = 0; x < w; ++x) {
            Uint8* a = Px(s, x, 0);
            Uint8* b = Px(up, x, up->h - 1);
            int d = std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
            worst = std::max(worst, d);
            sum += d;
        }
        std::printf("%s seam %-40s -> %-40s mean %5.1f max %3d\n", (sum / w > 6 || worst > 40) ? "BAD" : "ok ",
                    pics[i].Path.c_str(), pics[i + 1].Path.c_str(), sum / w, worst);
    }
    for (auto& p : pics) SDL_FreeSurface(p.Surface);
    const int rc = IMG_SavePNG(sheet, out.c_str());
    SDL_FreeSurface(sheet);
    return rc == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 7 && std::string(argv[1]) == "sheet") return Sheet(argc, argv);
    if (argc >= 6 && std::string(argv[1]) == "seams") return Seams(argc, argv);
    std::fprintf(stderr, "usage: %s sheet OUT.png COLS SCALE BG FILE.svg... | seams OUT.png COLS SCALE FILE.svg...\n", argv[0]);
    return 2;
}
