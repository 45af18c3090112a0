#pragma once

struct SDL_Surface;

namespace engine {

// The pixels in the one format every picture keeps, RGBA32, which the painters upload as they
// stand. Takes the surface over: it comes back as it is when already in that format, else it is
// freed and a converted copy comes back. Null stays null (and a failed conversion gives null).
SDL_Surface* ToRgbaSurface(SDL_Surface* surface);

} // namespace engine
