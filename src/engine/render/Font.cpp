/*
 * Finds the typeface's files through fontconfig and opens them with SDL_ttf, with one shared state
 * behind all the functions. Asking for a face starts SDL_ttf if needed, looks in the cache, and
 * only then asks for the file, which sets off the single fontconfig lookup. Missing files and
 * faces that would not open are remembered too, so they are not tried again for every text.
 */
#include "engine/render/Font.h"

#include <cstdlib>
#include <map>
#include <tuple>

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "engine/log/Log.h"

namespace engine {

namespace {

// Files holds Regular at 0 and Bold at 1. Faces is keyed by style, pixel size and outline width; a
// null face records an opening that failed.
struct FontState {
    bool TtfReady = false;
    bool Looked = false;
    std::string Files[2];
    std::map<std::tuple<int, int, int>, TTF_Font*> Faces;
};

FontState& State() {
    static FontState state;
    return state;
}

// Runs before the state is destroyed, because EnsureTtf builds the state before registering this
// function and exit goes in reverse order. The faces are closed first, while SDL_ttf is still
// running.
void CloseAtExit() {
    Font::CloseAll();
    if (TTF_WasInit() != 0) TTF_Quit();
}

// Only success is remembered: after a failed start the next request tries again.
bool EnsureTtf() {
    FontState& state = State();
    if (state.TtfReady) return true;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Error(std::string("TTF_Init failed: ") + TTF_GetError());
        return false;
    }
    state.TtfReady = true;
    // The faces live for the whole run and are closed when it ends.
    std::atexit(CloseAtExit);
    return true;
}

std::string Lookup(FcConfig* config, FontStyle style) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(Font::FAMILY));
    FcPatternAddInteger(pattern, FC_WEIGHT, style == FontStyle::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // fontconfig expects both substitutions on a pattern before it is matched.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    std::string file;
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* family = nullptr;
        FcChar8* path = nullptr;
        // fontconfig always answers with something; only our family will do.
        bool ours = false;
        // A match can carry several family names, so they are compared one by one.
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i)
            if (std::string(reinterpret_cast<const char*>(family)) == Font::FAMILY) ours = true;
        // The path belongs to the match, so it is copied into the string before the match is
        // destroyed.
        if (ours && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

} // namespace

std::string Font::FilePath(FontStyle style) {
    FontState& state = State();
    // Loading fontconfig's configuration is what a lookup costs: both styles are looked up with
    // one, at the first text, so the first text of the other style later costs no frame.
    if (!state.Looked) {
        state.Looked = true;
        FcConfig* config = FcInitLoadConfigAndFonts();
        for (const FontStyle each : {FontStyle::Regular, FontStyle::Bold}) {
            const int index = each == FontStyle::Bold ? 1 : 0;
            if (config) state.Files[index] = Lookup(config, each);
            if (state.Files[index].empty())
                Log::Error(std::string("Font ") + FAMILY + (index ? " Bold" : " Regular") +
                           " not found through fontconfig (package fonts-nanum)");
        }
        if (config) FcConfigDestroy(config);
    }
    return state.Files[style == FontStyle::Bold ? 1 : 0];
}

TTF_Font* Font::Face(FontStyle style, int pixelSize, int outline) {
    if (pixelSize <= 0 || !EnsureTtf()) return nullptr;
    FontState& state = State();
    // The outline is part of the key because it is set on the face itself; a shared face would
    // change for its other users.
    const auto key = std::make_tuple(static_cast<int>(style), pixelSize, outline);
    if (auto it = state.Faces.find(key); it != state.Faces.end()) return it->second;
    const std::string file = FilePath(style);
    TTF_Font* face = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (!face && !file.empty()) Log::Error("Font '" + file + "' could not be opened: " + TTF_GetError());
    if (face) {
        TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(face, outline);
    }
    state.Faces.emplace(key, face);
    return face;
}

// Pointers handed out by Face are invalid after this. The file paths stay known, so a later Face
// call opens its face anew without another lookup.
void Font::CloseAll() {
    FontState& state = State();
    for (auto& [key, face] : state.Faces)
        if (face) TTF_CloseFont(face);
    state.Faces.clear();
}

} // namespace engine
